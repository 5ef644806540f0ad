// A picture file as Studio shows it, told by its bytes: the kinds the saver shows through
// the saver's own decoders, the kinds that are converted through the authoring library's,
// each as the saver will have it once the document is saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "authoring/documents.h"
#include "common/result.h"
#include "picture/rect.h"
#include "ui/dib.h"
#include "ui/picture.h"

namespace studio {

// What saving does to a picture's looks: transparency composed over the gradient's start
// colour, and photos fitted into a box.
struct SavedLook {
    std::uint32_t matte = 0;  // 0x00BBGGRR
    std::optional<picture::Size> fit;
    bool operator==(const SavedLook&) const = default;
};

SavedLook savedLook(const authoring::SaverDocument& document);

// The picture in `file` as the saver will show it once saved with `look`. Refused as
// readPicture refuses, and for data that fails while decoding. Safe on any thread.
glimmer::Result<ui::Picture> loadShownPicture(const std::filesystem::path& file,
                                              const SavedLook& look);

// The thumbnail of `file` fitted into `box`, its transparency kept. Safe on any thread.
glimmer::Result<ui::Dib> makeThumbnail(const std::filesystem::path& file, picture::Size box);

}  // namespace studio
