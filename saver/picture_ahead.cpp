#include "saver/picture_ahead.h"

#include <memory>
#include <string>
#include <utility>

#include "saver/handler_failure.h"
#include "ui/failure.h"

namespace saver {
namespace {

// Takes the step on a copy of the show, rendering each screen's picture; a picture that
// cannot be decoded is passed over.
PreparedStep renderStep(Slideshow ahead, const std::vector<picture::PictureView>& views,
                        std::vector<ui::Dib> spares, ui::Dib& scratch, std::stop_token stop) {
    PreparedStep prepared;
    prepared.pictures.resize(views.size());
    spares.resize(views.size());
    ahead.state().step(views.size(), [&](std::size_t screen, int index) {
        if (stop.stop_requested()) return false;  // nothing more is decoded
        return succeeded("picture " + std::to_string(index), [&]() -> glimmer::Status {
            auto picture = ahead.picture(index);
            if (!picture) return picture.error();
            auto frame =
                ui::renderFrame(*picture, views[screen], std::move(spares[screen]), scratch);
            if (!frame) return frame.error();
            prepared.pictures[screen] = PreparedPicture{index, std::move(*frame)};
            return {};
        });
    });
    prepared.slides = ahead.state();
    return prepared;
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
    step_ = {};
    // Shared only to pass through the job's copyable function; the job alone uses them.
    auto spares = std::make_shared<std::vector<ui::Dib>>(std::exchange(spares_, {}));
    job_.start([this, slides, views = std::move(views), spares](std::stop_token stop) {
        step_ = renderStep(slides, views, std::move(*spares), scratch_, stop);
    });
}

PreparedStep PictureAhead::take() {
    if (!prepared_) ui::programmingFault("no prepared step to take");
    prepared_ = false;
    return std::exchange(step_, {});
}

void PictureAhead::giveBack(std::size_t screen, ui::Dib bitmap) {
    if (spares_.size() <= screen) spares_.resize(screen + 1);
    spares_[screen] = std::move(bitmap);
}

}  // namespace saver
