// What an author is shown of a picture before it goes into a saver: its type and its
// size in pixels, read through the same checks the saver makes before it decodes.
#pragma once

#include <optional>
#include <string>

#include "common/block_types.h"
#include "common/result.h"
#include "picture/picture_bytes.h"
#include "picture/rect.h"

namespace authoring {

struct PictureFacts {
    std::string type;                     // "JPEG", "GIF", "bitmap", ...
    std::optional<picture::Size> pixels;  // none for metafiles, or when not known
    bool scalable = false;                // a metafile: drawn at any size
};

// Refused with the picture readers' own message when the saver would not show `bytes`.
glimmer::Result<PictureFacts> pictureFacts(glimmer::PictureType type, picture::FileBytes bytes);

}  // namespace authoring
