#include "saver/logic/slideshow_state.h"

#include "saver/logic/seconds.h"
#include "saver/logic/slideshow_order.h"

namespace saver {

void SlideshowState::setSeconds(std::int32_t seconds) { interval_ = timerIntervalMs(seconds); }

void SlideshowState::start(std::vector<glimmer::ImageEntry> images) {
    images_ = std::move(images);
    nextIndex_ = 0;
}

SlideshowStep SlideshowState::step(
    std::size_t screens, const std::function<bool(std::size_t screen, int index)>& canShow) {
    SlideshowStep step;
    const int count = static_cast<int>(images_.size());
    for (std::size_t screen = 0; screen < screens; ++screen)
        step.shown.push_back(takeShowable(nextIndex_, count, [&](int index) {
            if (canShow(screen, index)) return true;
            step.passedOver.push_back(index);
            return false;
        }));
    return step;
}

}  // namespace saver
