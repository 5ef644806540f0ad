// The background picture of a background control rendered off the window's thread, and
// shrunk there for the control's view, then handed to the control on the window's thread:
// the window never waits for it. The latest request wins: one made while a picture is
// rendering is rendered once that ends; a picture finished after a later request or a
// clear is dropped, never shown. The picture before stays until the new one is ready.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "common/result.h"
#include "ui/background.h"
#include "ui/background_job.h"
#include "ui/picture.h"

namespace ui {

class TextureRenderer {
  public:
    using PictureSource = std::function<glimmer::Result<Picture>()>;

    // Renders for `background`, which outlives the renderer.
    explicit TextureRenderer(Background& background);
    TextureRenderer(const TextureRenderer&) = delete;
    TextureRenderer& operator=(const TextureRenderer&) = delete;
    // Asks the picture rendering, if any, to stop, and waits for its end.
    ~TextureRenderer();

    // Called on the window's thread when the picture asked for last cannot be shown; the
    // control then shows its gradient.
    std::function<void(const glimmer::Error&)> OnFailed;

    // Shows the source's picture as the control's texture once it is rendered. The source
    // is called on the renderer's thread.
    void show(PictureSource source);
    // Shows the gradient from now on; a picture still rendering is dropped.
    void clear();
    // A picture is being rendered, or one waits to be.
    bool rendering() const { return job_.running(); }

  private:
    void start();
    void rendered();

    Background& background_;
    PictureSource wanted_;            // what the control is to show; empty: its gradient
    std::uint64_t wantedNumber_ = 0;  // counts the requests
    // Written by the job, read once it has ended.
    std::uint64_t renderedNumber_ = 0;
    std::optional<glimmer::Result<Texture>> renderedTexture_;
    // The last member: its thread ends before what it writes goes.
    BackgroundJob job_;
};

}  // namespace ui
