// The order in which the slideshow takes its pictures.
#pragma once

#include <functional>
#include <optional>

namespace saver {

// The index after `current` in a directory of `count` pictures, round again after the
// last; 0 for an empty directory, which has nothing to show and nothing to divide by.
int nextImageIndex(int current, int count);

// The first picture from `next` on, in show order, that `canShow`, tried at most once each;
// `next` moves on past every picture tried. None when no picture can be shown.
std::optional<int> takeShowable(int& next, int count, const std::function<bool(int index)>& canShow);

}  // namespace saver
