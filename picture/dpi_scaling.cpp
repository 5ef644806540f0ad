/*
 * Scales the magnitude and restores the sign afterwards, so both signs round alike.
 */
#include "picture/dpi_scaling.h"

namespace picture {

int scaleToDpi(int designed, int dpi) {
    const long long product = static_cast<long long>(designed) * dpi;
    // At 144 DPI, -9 gives (1296 + 48) / 96 = 14, returned as -14.
    const long long magnitude = (product < 0 ? -product : product) + kDesignDpi / 2;
    const long long rounded = magnitude / kDesignDpi;
    return static_cast<int>(product < 0 ? -rounded : rounded);
}

}  // namespace picture
