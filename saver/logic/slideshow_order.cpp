/*
 * Steps an index round a directory: with 3 pictures, 1 gives 2, while 2, 5 and -1 all give 0.
 */
#include "saver/logic/slideshow_order.h"

namespace saver {

int nextImageIndex(int current, int count) {
    if (count <= 0 || current < 0 || current >= count - 1) return 0;
    return current + 1;
}

}  // namespace saver
