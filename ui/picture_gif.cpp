// GIF through giflib: the first frame on the logical screen. Pixels outside the frame
// and of the transparent colour stay transparent, so the background shows through.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ui/picture_decoders.h"

namespace ui {
namespace {

struct MemoryReader {
    FileBytes file;
    std::size_t position = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t left = reader->file.size() - reader->position;
    const std::size_t count = std::min<std::size_t>(left, static_cast<std::size_t>(wanted));
    std::memcpy(out, reader->file.data() + reader->position, count);
    reader->position += count;
    return static_cast<int>(count);
}

struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using OwnedGif = std::unique_ptr<GifFileType, CloseGif>;

[[noreturn]] void fail(int error) {
    const char* text = GifErrorString(error);
    throw PictureError(std::string("GIF: ") + (text ? text : "damaged data"));
}

void check(GifFileType* gif, int result) {
    if (result == GIF_ERROR) fail(gif->Error);
}

// The transparent colour index of the graphics control extension, or -1.
int readExtension(GifFileType* gif, int transparentIndex) {
    int code = 0;
    GifByteType* block = nullptr;
    check(gif, DGifGetExtension(gif, &code, &block));
    while (block) {
        GraphicsControlBlock control{};
        if (code == GRAPHICS_EXT_FUNC_CODE &&
            DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
            transparentIndex = control.TransparentColor;
        }
        check(gif, DGifGetExtensionNext(gif, &block));
        code = 0;
    }
    return transparentIndex;
}

std::uint32_t opaqueColour(const GifColorType& c) {
    return 0xFF000000u | std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
}

// The rows of the frame in the order they are stored.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> order;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    }
    return order;
}

Dib readFirstFrame(GifFileType* gif, int transparentIndex) {
    check(gif, DGifGetImageDesc(gif));
    const GifImageDesc& frame = gif->Image;
    checkPictureSize("GIF", frame.Width, frame.Height);
    const int screenWidth = gif->SWidth > 0 ? gif->SWidth : frame.Left + frame.Width;
    const int screenHeight = gif->SHeight > 0 ? gif->SHeight : frame.Top + frame.Height;
    checkPictureSize("GIF", screenWidth, screenHeight);
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours) throw PictureError("GIF: no colour table");

    Dib canvas(screenWidth, screenHeight);
    if (!canvas) throw PictureError("GIF: out of memory for the picture");
    std::ranges::fill(canvas.pixels(), 0u);
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    bool anyTransparent = frame.Left > 0 || frame.Top > 0 ||
                          frame.Left + frame.Width < screenWidth ||
                          frame.Top + frame.Height < screenHeight;
    for (int frameRow : rowOrder(frame.Height, frame.Interlace)) {
        check(gif, DGifGetLine(gif, line.data(), frame.Width));
        const int y = frame.Top + frameRow;
        if (y >= screenHeight) continue;  // a frame may reach past the screen: cut it
        std::uint32_t* out = canvas.row(y);
        for (int x = 0; x < frame.Width && frame.Left + x < screenWidth; ++x) {
            const int index = line[static_cast<std::size_t>(x)];
            if (index == transparentIndex || index >= colours->ColorCount) {
                anyTransparent = true;
                continue;
            }
            out[frame.Left + x] = opaqueColour(colours->Colors[index]);
        }
    }
    canvas.setOpaque(!anyTransparent);
    return canvas;
}

}  // namespace

Picture decodeGif(FileBytes file) {
    MemoryReader reader{file};
    int error = 0;
    OwnedGif gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif) fail(error);
    int transparentIndex = NO_TRANSPARENT_COLOR;
    while (true) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        check(gif.get(), DGifGetRecordType(gif.get(), &record));
        if (record == EXTENSION_RECORD_TYPE) {
            transparentIndex = readExtension(gif.get(), transparentIndex);
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            return Picture(readFirstFrame(gif.get(), transparentIndex));
        } else if (record == TERMINATE_RECORD_TYPE) {
            throw PictureError("GIF: no picture in the file");
        }
    }
}

}  // namespace ui
