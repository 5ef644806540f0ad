// The slideshow of the saver's own file: where its pictures are and the state that says
// which comes next. A picture is decoded from the file without touching the screen, so
// pictures can be prepared apart from the window that shows them.
#pragma once

#include <vector>

#include "common/result.h"
#include "common/saver_package.h"
#include "saver/logic/slideshow_state.h"
#include "saver/package_blocks.h"
#include "ui/picture.h"

namespace saver {

class Slideshow {
  public:
    // Takes the directory read from `file` and begins again at picture 0.
    void start(OwnFile file, std::vector<glimmer::ImageEntry> images);

    SlideshowState& state() { return state_; }
    const SlideshowState& state() const { return state_; }

    // Picture `index` of the directory, located in the file and decoded through its
    // temporary file. Damaged data is refused.
    glimmer::Result<ui::Picture> picture(int index) const;

  private:
    OwnFile file_;
    SlideshowState state_;
};

}  // namespace saver
