// The frames of one picture control rendered off the window's thread, one at a time, and
// handed to the control on the window's thread as they are finished: the window never
// waits for a picture. The latest request wins: one made while a frame is rendering
// waits for it to end, replacing any request that waited before; a frame finished for a
// picture or a view no longer wanted is dropped, never shown. The control asks for a new
// frame itself when its view changes so much that its frame no longer holds what it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "common/result.h"
#include "ui/background_job.h"
#include "ui/dib.h"
#include "ui/image_control.h"
#include "ui/picture_frame.h"

namespace ui {

class FrameRenderer {
  public:
    // Renders for `control`, which outlives the renderer.
    explicit FrameRenderer(ImageControl& control);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    // Asks the frame rendering, if any, to stop, and waits for its end.
    ~FrameRenderer();

    // Called on the window's thread when the picture last asked for cannot be shown: its
    // source refused it or rendering failed. The control then shows no picture.
    std::function<void(const glimmer::Error&)> OnFailed;

    // Shows the source's picture as soon as its frame is rendered; the picture before it
    // stays until then. The source is called on the renderer's thread, again whenever the
    // view changes.
    void show(ImageControl::PictureSource source);
    // Shows no picture from now on; a frame still rendering is dropped.
    void clear();
    // A frame is being rendered, or one waits to be.
    bool rendering() const { return job_.running(); }

  private:
    void request();
    void start();
    void rendered();

    ImageControl& control_;
    ImageControl::PictureSource wanted_;  // what the control is to show; empty: nothing
    std::uint64_t wantedNumber_ = 0;      // counts the pictures asked for
    bool waiting_ = false;                // a frame is to be rendered once the job ends
    Dib spare_;                           // the bitmap the control let go, for reuse
    // Written by the job, read once it has ended.
    std::uint64_t renderedNumber_ = 0;
    std::optional<glimmer::Result<PictureFrame>> renderedFrame_;
    // What the job decodes into before scaling; only the job's thread touches it.
    Dib scratch_;
    // The last member: its thread ends before what it writes goes.
    BackgroundJob job_;
};

}  // namespace ui
