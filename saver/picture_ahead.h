// What the next tick shows, rendered off the window's thread while the current pictures
// are on screen, so that a change itself takes no time. One tick's pictures are prepared
// ahead, one for each screen, never more; letting go of this object lets go of the
// pictures being prepared, their thread and their temporary files.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "saver/slideshow.h"
#include "ui/background_job.h"
#include "ui/picture_frame.h"

namespace saver {

// A picture of the show, rendered for one screen.
struct PreparedPicture {
    int index;
    ui::PictureFrame frame;
};

class PictureAhead {
  public:
    PictureAhead();

    // Called on the window's thread each time a preparation has ended.
    std::function<void()> OnPrepared;

    // Starts rendering what the next step of `slides` shows on each screen of `views`, the
    // primary first, each taking the picture after the one before as the tick does. No
    // other preparation may be running.
    void prepare(const Slideshow& slides, std::vector<picture::PictureView> views);
    bool preparing() const { return job_.running(); }
    // A preparation has ended, and no other was started since.
    bool prepared() const { return prepared_; }

    // The frame prepared for `screen` if it is picture `index`, handed over. Nothing for any
    // other index: the preparation passed over it (it could not be decoded).
    std::optional<ui::PictureFrame> take(std::size_t screen, int index);
    // A bitmap that `screen` let go, for the screen's next frame to reuse.
    void giveBack(std::size_t screen, ui::Dib bitmap);

  private:
    // Written by the job, read once it has ended.
    std::vector<std::optional<PreparedPicture>> pictures_;
    std::vector<ui::Dib> spares_;
    bool prepared_ = false;
    // The last member: its thread ends before what it writes goes.
    ui::BackgroundJob job_;
};

}  // namespace saver
