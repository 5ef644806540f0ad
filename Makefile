# The two commands of the README: `make demo` and `make test`.
# Each installs what is missing, builds the three trees and then does its job.
# `make dist` builds release trees of its own and writes the packages to out/dist/.
# `make soak` starts and ends the real saver 100 times and prints its figures.
JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja

SECONDS ?= 60

.PHONY: demo test dist fuzz soak deps build native win64 win32 clean
demo: build
	scripts/demo.sh

test: build
	scripts/test.sh

dist: deps
	JOBS=$(JOBS) scripts/dist.sh

# Runs every fuzz target for SECONDS seconds (libFuzzer, clang, sanitizers).
fuzz: deps
	scripts/fuzz.sh $(SECONDS)

soak: win64
	tests/soak/saver_soak.sh build/win64

deps:
	JOBS=$(JOBS) scripts/install-deps.sh

build: native win64 win32

native: deps
	cmake -S . -B build/native $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMMER_SANITIZE=ON >/dev/null
	cmake --build build/native -j $(JOBS)

win64: deps
	cmake -S . -B build/win64 $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake >/dev/null
	cmake --build build/win64 -j $(JOBS)

win32: deps
	cmake -S . -B build/win32 $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DGLIMMER_TESTS=OFF >/dev/null
	cmake --build build/win32 -j $(JOBS)

clean:
	rm -rf build out
