/*
 * Keeps the image directory and the file's location, and loads one picture at a time by reopening
 * the file and decoding its block.
 */
#include "saver/slideshow.h"

#include <string>

namespace saver {

void Slideshow::start(OwnFile file, std::vector<glimmer::ImageEntry> images) {
    file_ = std::move(file);
    state_.start(std::move(images));
}

glimmer::Result<ui::Picture> Slideshow::picture(int index) const {
    // at() throws for an index outside the directory, a negative one included, since the cast
    // makes it huge; the failures checked below are returned as errors.
    const glimmer::ImageEntry& entry = state_.images().at(static_cast<std::size_t>(index));
    auto block = glimmer::locatePicture(file_.header, entry, static_cast<std::size_t>(index));
    if (!block) return block.error();
    // Read anew for every picture: nothing of the file stays in memory between pictures.
    const auto turn = file_.takeTurnOnTemporaryNames();
    auto file = glimmer::FileSource::open(file_.path);
    if (!file) return file.error();
    return loadPictureBlock(**file, *block, file_.temporaryPath(L"SSIMG", entry.ImageExt),
                            "picture " + std::to_string(index));
}

}  // namespace saver
