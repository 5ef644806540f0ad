// Forms are designed at 96 dots per inch; a window shown at another DPI lays out every
// designed length (position, size, font height) scaled by dpi : 96.
#pragma once

namespace picture {

constexpr int kDesignDpi = 96;

// `designed` at `dpi`, rounded to the nearest pixel with halves away from zero, as
// MulDiv(designed, dpi, 96) rounds.
int scaleToDpi(int designed, int dpi);

}  // namespace picture
