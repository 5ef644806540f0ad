#include "saver/slideshow.h"

#include <mutex>
#include <string>

#include "saver/logic/seconds.h"
#include "saver/logic/slideshow_order.h"

namespace saver {

void Slideshow::setSeconds(std::int32_t seconds) { interval_ = timerIntervalMs(seconds); }

void Slideshow::start(OwnFile file, std::vector<glimmer::ImageEntry> images) {
    file_ = std::move(file);
    images_ = std::move(images);
    currentImage_ = 0;
}

glimmer::Result<ui::Picture> Slideshow::picture(int index) const {
    const glimmer::ImageEntry& entry = images_.at(static_cast<std::size_t>(index));
    auto block = glimmer::locatePicture(file_.header, entry, static_cast<std::size_t>(index));
    if (!block) return block.error();
    // Read anew for every picture: nothing of the file stays in memory between pictures.
    // The window's thread and the one preparing pictures extract through the same
    // temporary name, one at a time.
    static std::mutex extracting;
    const std::scoped_lock lock(extracting);
    auto file = glimmer::FileSource::open(file_.path);
    if (!file) return file.error();
    return loadPictureBlock(**file, *block, file_.temporaryPath(L"SSIMG", entry.ImageExt),
                            "picture " + std::to_string(index));
}

void Slideshow::step(const std::function<bool(int index)>& show) {
    const int count = static_cast<int>(images_.size());
    for (int tried = 0; tried < count; ++tried) {
        const bool shown = show(currentImage_);
        currentImage_ = nextImageIndex(currentImage_, count);
        if (shown) return;
    }
}

}  // namespace saver
