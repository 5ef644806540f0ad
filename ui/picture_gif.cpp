// GIF: the first frame on the part of the logical screen that the frames cover. Pixels
// outside the frame and of the transparent colour stay transparent, so the background
// shows through.
#include <algorithm>

#include "picture/gif_file.h"
#include "picture/gif_frame_reader.h"
#include "ui/picture.h"
#include "ui/picture_decoders.h"

namespace ui {

glimmer::Result<Picture> decodeGif(picture::FileBytes file) {
    const auto checked = picture::checkGifFile(file);
    if (!checked) return checked.error();
    const picture::GifLayout& layout = *checked;
    auto opened = picture::GifFrameReader::open(file, layout);
    if (!opened) return opened.error();
    picture::GifFrameReader& reader = **opened;
    Dib canvas(layout.width, layout.height);
    if (!canvas)
        return picture::refusePicture("GIF", 6, "screen descriptor",
                                      "out of memory for the picture");
    std::ranges::fill(canvas.pixels(), 0u);
    const int left = layout.first.left - layout.left;
    const int top = layout.first.top - layout.top;
    bool anyTransparent = left > 0 || top > 0 || left + layout.first.width < layout.width ||
                          top + layout.first.height < layout.height;
    const std::vector<std::uint32_t>& colours = reader.colours();
    const glimmer::Status read =
        reader.readRows([&](int frameRow, std::span<const std::uint8_t> indices) {
            const int y = top + frameRow;
            if (y < 0 || y >= layout.height) return;  // a frame may reach past the screen: cut it
            std::uint32_t* out = canvas.row(y);
            for (int x = std::max(0, -left);
                 x < static_cast<int>(indices.size()) && left + x < layout.width; ++x) {
                const std::size_t index = indices[static_cast<std::size_t>(x)];
                const std::uint32_t colour = index < colours.size() ? colours[index] : 0;
                out[left + x] = colour;
                anyTransparent = anyTransparent || colour == 0;
            }
        });
    if (!read) return read.error();
    canvas.setOpaque(!anyTransparent);
    return Picture(std::move(canvas));
}

}  // namespace ui
