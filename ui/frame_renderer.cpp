#include "ui/frame_renderer.h"

#include <memory>
#include <utility>

#include "ui/source_render.h"

namespace ui {

FrameRenderer::FrameRenderer(ImageControl& control) : control_(control) {
    control_.OnViewChanged = [this] { request(); };
    job_.OnDone = [this] { rendered(); };
}

FrameRenderer::~FrameRenderer() {
    control_.OnViewChanged = nullptr;
    job_.requestStop();
}

void FrameRenderer::show(ImageControl::PictureSource source) {
    wanted_ = std::move(source);
    ++wantedNumber_;
    request();
}

void FrameRenderer::clear() {
    wanted_ = {};
    ++wantedNumber_;
    waiting_ = false;
    job_.requestStop();
    control_.clear();
}

void FrameRenderer::request() {
    if (!wanted_) return;
    if (job_.running()) {
        waiting_ = true;
        job_.requestStop();
        return;
    }
    start();
}

// The job has its own copies of the source and the view, and owns the bitmap it reuses:
// the threads share nothing but the outcome.
void FrameRenderer::start() {
    waiting_ = false;
    // Shared only to pass through the job's copyable function; the job alone uses it.
    auto reuse = std::make_shared<Dib>(std::exchange(spare_, {}));
    job_.start([this, source = wanted_, view = control_.view(), number = wantedNumber_,
                reuse](std::stop_token stop) {
        renderedNumber_ = number;
        renderedFrame_.reset();
        renderedFrame_ = renderSource<PictureFrame>(source, stop, [&](const Picture& picture) {
            return renderFrame(picture, view, std::move(*reuse), scratch_);
        });
    });
}

// A frame asked for before the latest, or for a view the control has left, is dropped:
// the latest picture is rendered for the control's view as it is now.
void FrameRenderer::rendered() {
    std::optional<glimmer::Result<PictureFrame>> frame = std::exchange(renderedFrame_, {});
    const bool current = renderedNumber_ == wantedNumber_ && frame && !waiting_;
    if (current && !*frame) {
        control_.clear();
        wanted_ = {};
        if (OnFailed) OnFailed((*frame).error());
        return;
    }
    if (current && (*frame)->serves(control_.view())) {
        spare_ = control_.showFrame(std::move(**frame), wanted_);
        return;
    }
    if (frame && *frame) spare_ = std::move((*frame)->image);
    if (wanted_) start();
}

}  // namespace ui
