/*
 * Both functions only pick the index to start from; saver::takeShowable then settles on a picture
 * by asking canShow.
 */
#include "studio/logic/preview_order.h"

#include <algorithm>

#include "saver/logic/slideshow_order.h"

namespace studio {

std::optional<int> pictureAfter(std::optional<int> shown, int count, const CanShow& canShow) {
    int next = shown ? saver::nextImageIndex(*shown, count) : 0;
    return saver::takeShowable(next, count, canShow);
}

std::optional<int> pictureAfterEdit(const std::vector<std::filesystem::path>& before,
                                    std::optional<int> shown,
                                    const std::vector<std::filesystem::path>& after,
                                    const CanShow& canShow) {
    const int count = static_cast<int>(after.size());
    // Stays 0 when the picture shown was the last and has gone: with 2 shown of 3 and one removed,
    // count is 2 and 2 < 2 fails.
    int next = 0;
    if (shown && *shown >= 0 && *shown < static_cast<int>(before.size())) {
        // Found by path, as its index may have changed; of equal paths the first is taken.
        const auto same = std::ranges::find(after, before[static_cast<std::size_t>(*shown)]);
        if (same != after.end())
            next = static_cast<int>(same - after.begin());
        else if (*shown < count)
            next = *shown;
    }
    return saver::takeShowable(next, count, canShow);
}

}  // namespace studio
