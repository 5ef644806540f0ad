// The slideshow as a small state and one step: the picture directory of the saver's own
// file, the index of the next picture and the interval between pictures. It knows no
// window: the step hands each picture's index to whoever shows it, and a picture is
// decoded from the file without touching the screen, so pictures can be prepared apart
// from the window that shows them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/result.h"
#include "common/saver_package.h"
#include "saver/package_blocks.h"
#include "ui/picture.h"

namespace saver {

class Slideshow {
  public:
    // The interval follows the seconds setting as stored, unclamped; 0 never fires.
    void setSeconds(std::int32_t seconds);
    std::uint32_t interval() const { return interval_; }

    // Takes the directory read from `file` and begins again at picture 0.
    void start(OwnFile file, std::vector<glimmer::ImageEntry> images);
    const std::vector<glimmer::ImageEntry>& images() const { return images_; }
    // The index of the next picture to show.
    int currentImage() const { return currentImage_; }

    // Picture `index` of the directory, located in the file and decoded through its
    // temporary file. Damaged data is refused.
    glimmer::Result<ui::Picture> picture(int index) const;

    // Shows the next picture with `show`, which says whether it could, and moves on past
    // it. A picture that cannot be shown is skipped at once, up to one whole round; an
    // empty directory shows nothing.
    void step(const std::function<bool(int index)>& show);

  private:
    OwnFile file_;
    std::vector<glimmer::ImageEntry> images_;
    int currentImage_ = 0;
    std::uint32_t interval_ = 0;
};

}  // namespace saver
