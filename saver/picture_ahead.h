// What the next tick shows, rendered off the window's thread while the current pictures
// are on screen, so that a change itself takes no time. One step of the show is prepared
// ahead, a picture for each screen, never more: the preparation decides the step and
// hands back the pictures with the show moved on past them, for the tick to adopt.
// Letting go of this object lets go of the pictures being prepared, their thread and
// their temporary files.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "saver/logic/slideshow_state.h"
#include "saver/slideshow.h"
#include "ui/background_job.h"
#include "ui/picture_frame.h"

namespace saver {

// A picture of the show, rendered for one screen.
struct PreparedPicture {
    int index;
    ui::PictureFrame frame;
};

// One step of the show, prepared: each screen's picture, the primary's first (none where
// no picture could be shown), and the show moved on past them.
struct PreparedStep {
    std::vector<std::optional<PreparedPicture>> pictures;
    SlideshowState slides;
};

class PictureAhead {
  public:
    PictureAhead();

    // Called on the window's thread each time a preparation has ended.
    std::function<void()> OnPrepared;

    // Starts preparing the next step of `slides` for the screens of `views`, the primary
    // first. No other preparation may be running.
    void prepare(const Slideshow& slides, std::vector<picture::PictureView> views);
    bool preparing() const { return job_.running(); }
    // A preparation has ended and its step was not taken yet.
    bool prepared() const { return prepared_; }

    // The prepared step, handed over once.
    PreparedStep take();
    // A bitmap that `screen` let go, for the screen's next frame to reuse.
    void giveBack(std::size_t screen, ui::Dib bitmap);

  private:
    // Written by the job, read once it has ended.
    PreparedStep step_;
    std::vector<ui::Dib> spares_;
    // What the job decodes into before scaling, kept for the next preparation; only the
    // job's thread touches it.
    ui::Dib scratch_;
    bool prepared_ = false;
    // The last member: its thread ends before what it writes goes.
    ui::BackgroundJob job_;
};

}  // namespace saver
