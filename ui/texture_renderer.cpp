#include "ui/texture_renderer.h"

#include <utility>

#include "ui/source_render.h"

namespace ui {

TextureRenderer::TextureRenderer(Background& background) : background_(background) {
    job_.OnDone = [this] { rendered(); };
}

TextureRenderer::~TextureRenderer() { job_.requestStop(); }

void TextureRenderer::show(PictureSource source) {
    wanted_ = std::move(source);
    ++wantedNumber_;
    if (job_.running()) {
        job_.requestStop();  // started again for this one once it has ended
        return;
    }
    start();
}

void TextureRenderer::clear() {
    wanted_ = {};
    ++wantedNumber_;
    job_.requestStop();
    background_.clearTexture();
}

// The job has its own copy of the source and of the control's view: the threads share
// nothing but the outcome.
void TextureRenderer::start() {
    job_.start([this, source = wanted_, number = wantedNumber_, layout = background_.layout(),
                client = clientSize(background_.window())](std::stop_token stop) {
        renderedNumber_ = number;
        renderedTexture_.reset();
        renderedTexture_ = renderSource<Texture>(source, stop, [&](const Picture& picture) {
            return renderTexture(picture, layout, client);
        });
    });
}

void TextureRenderer::rendered() {
    std::optional<glimmer::Result<Texture>> texture = std::exchange(renderedTexture_, {});
    if (renderedNumber_ != wantedNumber_) {
        if (wanted_) start();
        return;
    }
    if (!texture) return;  // the job threw: nothing to show
    if (*texture) {
        background_.setTexture(std::move(**texture));
        return;
    }
    wanted_ = {};
    background_.clearTexture();
    if (OnFailed) OnFailed(texture->error());
}

}  // namespace ui
