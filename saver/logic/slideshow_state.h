// The slideshow as a small state that knows no window and decodes nothing: the picture
// directory, the index of the next picture and the interval between pictures, and the one
// step that decides what every screen shows next. Whether a picture can be shown is asked,
// so the step can run wherever the pictures are decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/saver_package.h"

namespace saver {

// What one step decided: each screen's picture, the primary's first (none when no picture
// of the show could be shown there), and the indices passed over on the way, in the order
// they were tried.
struct SlideshowStep {
    std::vector<std::optional<int>> shown;
    std::vector<int> passedOver;
};

class SlideshowState {
  public:
    // The interval follows the seconds setting as stored, unclamped; 0 never fires.
    void setSeconds(std::int32_t seconds);
    std::uint32_t interval() const { return interval_; }

    // Takes a picture directory and begins again at picture 0; the interval stays.
    void start(std::vector<glimmer::ImageEntry> images);
    const std::vector<glimmer::ImageEntry>& images() const { return images_; }
    // The index of the next picture to show.
    int nextIndex() const { return nextIndex_; }

    // Each of `screens` screens in turn takes the next picture that `canShow` on it, and the
    // show moves on past it. A picture that cannot be shown is passed over at once, up to
    // one whole round for each screen; an empty directory shows nothing.
    SlideshowStep step(std::size_t screens,
                       const std::function<bool(std::size_t screen, int index)>& canShow);

  private:
    std::vector<glimmer::ImageEntry> images_;
    int nextIndex_ = 0;
    std::uint32_t interval_ = 0;
};

}  // namespace saver
