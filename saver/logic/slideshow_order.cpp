#include "saver/logic/slideshow_order.h"

namespace saver {

int nextImageIndex(int current, int count) {
    if (count <= 0 || current < 0 || current >= count - 1) return 0;
    return current + 1;
}

std::optional<int> takeShowable(int& next, int count, const std::function<bool(int index)>& canShow) {
    for (int tried = 0; tried < count; ++tried) {
        const int index = next;
        next = nextImageIndex(next, count);
        if (canShow(index)) return index;
    }
    return std::nullopt;
}

}  // namespace saver
