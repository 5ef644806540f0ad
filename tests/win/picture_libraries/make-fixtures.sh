#!/usr/bin/env bash
# Writes the small pictures that the test decodes, with ImageMagick (and the libwebp and
# libheif it reads and writes through): 16 x 16 in quadrants red, green / blue, white,
# an animation of an 8 x 8 red frame and then a blue one, and a PNG whose left half is
# opaque blue and whose right half is transparent; a plain 400 x 200 PNG of sea blue.
set -euo pipefail
cd "$(dirname "$0")/fixtures"
quadrants=('(' -size 8x8 xc:'#ff0000' xc:'#00ff00' +append ')'
           '(' -size 8x8 xc:'#0000ff' xc:'#ffffff' +append ')' -append -strip)
convert "${quadrants[@]}" PNG24:quadrants.png
convert "${quadrants[@]}" -define webp:lossless=true quadrants.webp
convert "${quadrants[@]}" -quality 90 quadrants.heic
convert -size 8x8 xc:'#ff0000' xc:'#0000ff' -strip -delay 10 -loop 0 \
  -define webp:lossless=true animation.webp
convert -size 8x16 xc:'#0000ff' xc:none +append -strip PNG32:clear-half.png
convert -size 400x200 xc:'#0a78c8' -strip PNG24:sea-wide.png
