// What a picture file given by an author is: its kind told by its bytes, its size where
// its header gives one, and whether it must be converted for the saver to show it.
#pragma once

#include <optional>

#include "authoring/input_kind.h"
#include "common/result.h"
#include "picture/orientation.h"
#include "picture/picture_bytes.h"
#include "picture/rect.h"

namespace authoring {

struct InputDescription {
    InputKind kind = InputKind::Jpeg;
    std::optional<picture::Size> size;  // none for metafiles, whose size GDI decides
    bool transparency = false;          // known for the converted kinds
    bool mustConvert = false;           // the saver does not show this kind
    picture::Orientation orientation = picture::Orientation::Upright;  // a JPEG's, from its EXIF
};

// Refused for a file of no accepted kind, and for a damaged one: a kind the saver shows
// must pass the saver's own checks, a converted kind's header must read and its size
// lie within what the saver shows.
glimmer::Result<InputDescription> describeInput(picture::FileBytes file);

// The description describeInput gives, from the first bytes of a file of `fileSize`
// bytes, for the kinds whose checks need no more: a JPEG with its header in `head`, an
// uncompressed bitmap. Nothing for any other file, or where the checks fail: then the
// whole file must be described.
std::optional<InputDescription> describeHead(picture::FileBytes head, std::uint64_t fileSize);

}  // namespace authoring
