// The decoders of the kinds that are converted: PNG (libspng), WebP (libwebp; of an
// animation the first frame) and HEIC/HEIF (libheif with libde265). Each reads the file
// from memory; the header is read and its size checked against the saver's limits
// before anything is allocated for the pixels.
#pragma once

#include "authoring/input_kind.h"
#include "authoring/raster.h"
#include "common/result.h"
#include "picture/picture_bytes.h"
#include "picture/rect.h"

namespace authoring {

struct PhotoHeader {
    picture::Size size;
    bool transparency = false;  // an alpha channel or a transparent colour
};

glimmer::Result<PhotoHeader> readPngHeader(picture::FileBytes file);
glimmer::Result<Raster> decodePng(picture::FileBytes file);

glimmer::Result<PhotoHeader> readWebpHeader(picture::FileBytes file);
glimmer::Result<Raster> decodeWebp(picture::FileBytes file);

// Refused in one sentence where this build has no HEIF decoder (GLIMMER_HAVE_HEIF).
glimmer::Result<PhotoHeader> readHeifHeader(picture::FileBytes file);
glimmer::Result<Raster> decodeHeif(picture::FileBytes file);

// The pixels a list's thumbnail in `box` is made from, the picture's proportions kept,
// at least the thumbnail's size: a WebP decoded scaled to it, a HEIC's own thumbnail
// where that serves; the whole picture where nothing smaller is had cheaply.
glimmer::Result<Raster> decodeWebpForThumbnail(picture::FileBytes file, picture::Size box);
glimmer::Result<Raster> decodeHeifForThumbnail(picture::FileBytes file, picture::Size box);

// The decoder of a converted kind; nothing for the kinds the saver shows. The raster is
// RGBA where the header said transparency, RGB otherwise.
struct PhotoDecoder {
    glimmer::Result<PhotoHeader> (*readHeader)(picture::FileBytes file);
    glimmer::Result<Raster> (*decode)(picture::FileBytes file);
    glimmer::Result<Raster> (*decodeForThumbnail)(picture::FileBytes file, picture::Size box);
};
const PhotoDecoder* photoDecoder(InputKind kind);

// A decoder's own failure: "PNG: damaged or unsupported picture (DETAIL)".
glimmer::Error photoRefusal(const char* kind, std::string detail);

// Refused unless `size` is within the limits of the saver that shows the result.
glimmer::Status checkPhotoSize(const char* kind, picture::Size size);

}  // namespace authoring
