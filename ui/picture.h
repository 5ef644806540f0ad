// A decoded picture of one of the six picture types, chosen by the file's extension:
// Windows bitmap, icon, metafile and enhanced metafile through GDI, JPEG through
// libjpeg-turbo, GIF (its first frame) through giflib.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "ui/dib.h"
#include "ui/handles.h"
#include "ui/picture_checks/picture_error.h"

namespace ui {

class Picture {
  public:
    // Rasters (bitmap, JPEG, GIF) as premultiplied pixels.
    explicit Picture(Dib raster);
    // Icons and metafiles keep their handle and are drawn when rendered.
    Picture(OwnedIcon icon, Size size);
    Picture(OwnedEnhMetaFile metafile, Size size);

    // Throws PictureError for an unknown extension, an unreadable file and damaged data.
    static Picture load(const std::filesystem::path& path);

    // The natural size in pixels (metafiles: their frame at the screen's resolution).
    Size size() const { return size_; }

    // Draws the picture at its natural size into `target`, which has that size, as
    // premultiplied pixels: transparent wherever the picture leaves its ground alone.
    void renderInto(Dib& target) const;

  private:
    void drawAt(HDC dc) const;

    std::variant<Dib, OwnedIcon, OwnedEnhMetaFile> content_;
    Size size_;
};

}  // namespace ui
