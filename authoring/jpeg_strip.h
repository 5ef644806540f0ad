// Which parts of a JPEG a copy without metadata keeps: everything the decoder needs
// (tables, frame, scans), and of the application segments only those that change how the
// picture looks: JFIF (pixel aspect), ICC_PROFILE (colours) and Adobe (colour transform).
// EXIF, XMP, IPTC, comments, thumbnails, maker segments and bytes after the end of the
// image go.
#pragma once

#include <vector>

#include "picture/jpeg_layout.h"

namespace authoring {

bool neededToShow(const picture::JpegPart& part);

// The ranges of a whole walk that make up the copy, neighbours joined.
std::vector<glimmer::Block> keptRanges(const picture::JpegLayout& layout);

}  // namespace authoring
