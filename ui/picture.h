// A decoded picture of one of the six picture types, chosen by the file's extension:
// Windows bitmap, icon, metafile and enhanced metafile through GDI, JPEG through
// libjpeg-turbo, GIF (its first frame) through giflib.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "common/result.h"
#include "picture/decode_plan.h"
#include "picture/orientation.h"
#include "ui/dib.h"
#include "ui/handles.h"

namespace ui {

// A JPEG file whose header passed its checks, decoded only when it is rendered: then at
// the scale and to the part that the picture is shown at, turned as its EXIF data says.
struct JpegFile {
    std::vector<std::uint8_t> bytes;
    picture::Orientation orientation = picture::Orientation::Upright;
};

class Picture {
  public:
    // Rasters (bitmap, JPEG, GIF) as premultiplied pixels.
    explicit Picture(Dib raster);
    // Icons and metafiles keep their handle and are drawn when rendered.
    Picture(OwnedIcon icon, picture::Size size);
    Picture(OwnedEnhMetaFile metafile, picture::Size size);
    // `size` is the JPEG's own, turned as shown, or a smaller one of its proportions: it
    // is then shown as a copy scaled down to that size would be.
    Picture(JpegFile jpeg, picture::Size size);

    // Refused for an unknown extension, an unreadable or too large file and damaged data.
    static glimmer::Result<Picture> load(const std::filesystem::path& path);

    // The natural size in pixels (metafiles: their frame at the screen's resolution; JPEG:
    // turned as it is shown).
    picture::Size size() const { return size_; }

    // The pixels of a picture held decoded; none for the kinds drawn or decoded when
    // rendered.
    const Dib* raster() const { return std::get_if<Dib>(&content_); }

    // Whether rendering can scale the picture down in eighths (JPEG).
    bool scalable() const { return std::holds_alternative<JpegFile>(content_); }

    // Draws `plan.part` of the picture at the plan's scale into `target`, of the plan's
    // output size, as premultiplied pixels: transparent wherever the picture leaves its
    // ground alone. Refused for data that fails while decoding.
    glimmer::Status renderPart(const picture::DecodePlan& plan, Dib& target) const;
    // The whole picture at its natural size into `target`, which has that size.
    glimmer::Status renderInto(Dib& target) const {
        return renderPart(picture::wholePicture(size_), target);
    }

  private:
    void drawAt(HDC dc, POINT origin) const;

    std::variant<Dib, OwnedIcon, OwnedEnhMetaFile, JpegFile> content_;
    picture::Size size_;
};

}  // namespace ui
