// The order in which the slideshow takes its pictures.
#pragma once

namespace saver {

// The index after `current` in a directory of `count` pictures, round again after the
// last; 0 for an empty directory, which has nothing to show and nothing to divide by.
int nextImageIndex(int current, int count);

}  // namespace saver
