// Windows metafiles, placeable or not: the header and every record walked before GDI
// plays any of them. GDI trusts record sizes, point counts and bitmap headers; a lie in
// one of them makes it read past the data or loop without end.
#pragma once

#include <optional>

#include "picture/picture_bytes.h"

namespace picture {

// The frame a placeable header gives, in its own units.
struct PlaceableFrame {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t unitsPerInch = 0;
};

struct WindowsMetafileLayout {
    FileBytes metafile;  // header and records, cut to the size the header states
    std::optional<PlaceableFrame> frame;
};

// Refused unless every record lies inside the metafile, holds what its counts and bitmap
// headers claim, and the last one is the end record.
glimmer::Result<WindowsMetafileLayout> checkWindowsMetafile(FileBytes file);

}  // namespace picture
