// A JPEG on its way into a saver when its author asks for a largest size or for no
// metadata: kept, copied without its metadata segments, turned upright, or scaled down.
// The bytes of a copy are read from the file when the saver is written; a turned or
// scaled picture waits in the spool.
#pragma once

#include <string>

#include "authoring/documents.h"
#include "authoring/personal_metadata.h"
#include "authoring/spool.h"
#include "common/result.h"
#include "common/saver_package.h"
#include "picture/orientation.h"
#include "picture/picture_bytes.h"
#include "picture/rect.h"

namespace authoring {

enum class JpegWay {
    AsItIs,    // its own bytes
    Stripped,  // its own bytes without the metadata segments: copied, not re-encoded
    Turned,    // upright: losslessly where its size allows, re-encoded otherwise
    Scaled,    // fitted into the box, upright: re-encoded
};

// A photo shown at `shown` once turned by `orientation`. Without options it is kept as
// the author gave it: the saver turns it when it shows it.
JpegWay jpegWay(picture::Size shown, picture::Orientation orientation, const PhotoOptions& options);

struct JpegBlock {
    glimmer::BlockInput block;
    bool scaled = false;
    bool stripped = false;     // metadata was there and is not stored
    PersonalMetadata carried;  // what the stored picture still tells
};

// `file` reads `path`, a JPEG of `size` stored turned by `orientation`, as its description
// tells, that passed the saver's checks; `ext` is the extension it is kept under. The whole
// file is read only to be decoded or to be walked for its metadata.
glimmer::Result<JpegBlock> jpegBlock(const std::filesystem::path& path, const std::string& ext,
                                     const glimmer::ByteSource& file, picture::Size size,
                                     picture::Orientation orientation, const PhotoOptions& options,
                                     int quality, Spool& spool);

}  // namespace authoring
