#include "saver/picture_ahead.h"

#include <memory>
#include <string>
#include <utility>

#include "saver/handler_failure.h"

namespace saver {
namespace {

// Steps through a copy of the show as the tick will, rendering each screen's picture; a
// picture that cannot be decoded is passed over as the tick passes over it.
std::vector<std::optional<PreparedPicture>> renderStep(
    Slideshow ahead, const std::vector<picture::PictureView>& views, std::vector<ui::Dib> spares,
    std::stop_token stop) {
    std::vector<std::optional<PreparedPicture>> pictures(views.size());
    spares.resize(views.size());
    for (std::size_t screen = 0; screen < views.size(); ++screen) {
        ahead.step([&](int index) {
            if (stop.stop_requested()) return true;  // nothing more is tried
            return succeeded("picture " + std::to_string(index), [&]() -> glimmer::Status {
                auto picture = ahead.picture(index);
                if (!picture) return picture.error();
                auto frame = ui::renderFrame(*picture, views[screen], std::move(spares[screen]));
                if (!frame) return frame.error();
                pictures[screen] = PreparedPicture{index, std::move(*frame)};
                return {};
            });
        });
    }
    return pictures;
}

}  // namespace

PictureAhead::PictureAhead() {
    job_.OnDone = [this] {
        prepared_ = true;
        if (OnPrepared) OnPrepared();
    };
}

// The job works on its own copy of the show and owns the bitmaps it reuses: the threads
// share nothing but the outcome.
void PictureAhead::prepare(const Slideshow& slides, std::vector<picture::PictureView> views) {
    prepared_ = false;
    pictures_.clear();
    // Shared only to pass through the job's copyable function; the job alone uses them.
    auto spares = std::make_shared<std::vector<ui::Dib>>(std::exchange(spares_, {}));
    job_.start([this, slides, views = std::move(views), spares](std::stop_token stop) {
        pictures_ = renderStep(slides, views, std::move(*spares), stop);
    });
}

std::optional<ui::PictureFrame> PictureAhead::take(std::size_t screen, int index) {
    if (!prepared_ || screen >= pictures_.size()) return std::nullopt;
    std::optional<PreparedPicture>& picture = pictures_[screen];
    if (!picture || picture->index != index) return std::nullopt;
    std::optional<ui::PictureFrame> taken(std::move(picture->frame));
    picture.reset();
    return taken;
}

void PictureAhead::giveBack(std::size_t screen, ui::Dib bitmap) {
    if (spares_.size() <= screen) spares_.resize(screen + 1);
    spares_[screen] = std::move(bitmap);
}

}  // namespace saver
