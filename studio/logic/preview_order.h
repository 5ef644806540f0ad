// Which of the document's pictures the preview shows: the saver's own order, and what
// becomes of the picture on screen when the list changes under it. Pure, tested natively.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace studio {

using CanShow = std::function<bool(int index)>;

// The picture after `shown` that `canShow`, round again after the last; from the first
// when none is shown. None when no picture can be shown.
std::optional<int> pictureAfter(std::optional<int> shown, int count, const CanShow& canShow);

// The picture to show once the list went from `before` to `after` while picture `shown` of
// `before` was on screen: that same file where it is now; when it went, the one that took
// its place (the first, when it was the last); moving on past pictures that cannot be
// shown. From the first when none was shown.
std::optional<int> pictureAfterEdit(const std::vector<std::filesystem::path>& before,
                                    std::optional<int> shown,
                                    const std::vector<std::filesystem::path>& after,
                                    const CanShow& canShow);

}  // namespace studio
