#!/usr/bin/env python3
"""Fails when the files of a folder include each other, directly or around a circle.

A header and the .cpp named after it count as one unit: a.cpp including b.h while b.cpp
includes a.h is a circle too. Usage: check-include-cycles.py [folder] (default: ui)."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
folder = sys.argv[1] if len(sys.argv) > 1 else "ui"
include = re.compile(r'^\s*#\s*include\s+"' + re.escape(folder) + r'/([^"/]+)\.(?:h|cpp)"', re.M)

graph = {}
for path in (root / folder).glob("*.[hc]*"):
    if path.suffix not in (".h", ".cpp"):
        continue
    targets = graph.setdefault(path.stem, set())
    targets.update(t for t in include.findall(path.read_text()) if t != path.stem)

state, stack, cycles = {}, [], []


def visit(unit):
    state[unit] = "open"
    stack.append(unit)
    for target in sorted(graph.get(unit, ())):
        if state.get(target) == "open":
            cycles.append(stack[stack.index(target):] + [target])
        elif target not in state:
            visit(target)
    stack.pop()
    state[unit] = "done"


for unit in sorted(graph):
    if unit not in state:
        visit(unit)
for cycle in cycles:
    print("include cycle: " + " -> ".join(cycle))
print(f"{folder}/: {len(graph)} units, {len(cycles)} include cycles")
sys.exit(1 if cycles else 0)
