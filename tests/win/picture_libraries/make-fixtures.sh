#!/usr/bin/env bash
# Writes the small pictures that the test decodes, with ImageMagick (and the libwebp and
# libheif it reads and writes through): 16 x 16 in quadrants red, green / blue, white,
# and an animation of an 8 x 8 red frame and then a blue one.
set -euo pipefail
cd "$(dirname "$0")/fixtures"
quadrants=('(' -size 8x8 xc:'#ff0000' xc:'#00ff00' +append ')'
           '(' -size 8x8 xc:'#0000ff' xc:'#ffffff' +append ')' -append -strip)
convert "${quadrants[@]}" PNG24:quadrants.png
convert "${quadrants[@]}" -define webp:lossless=true quadrants.webp
convert "${quadrants[@]}" -quality 90 quadrants.heic
convert -size 8x8 xc:'#ff0000' xc:'#0000ff' -strip -delay 10 -loop 0 \
  -define webp:lossless=true animation.webp
