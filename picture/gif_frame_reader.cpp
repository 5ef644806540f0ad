/*
 * Drives giflib over a file held in memory. Opening walks the records to the first image
 * descriptor, compares it with the layout the earlier checks found and turns the colour table into
 * 32-bit colours; readRows then decodes the pixels that follow. Both steps share the giflib handle
 * and the read position in source_, so they run in that order and the rows can be read once.
 * Failures become refusals at the offset reached so far.
 */
#include "picture/gif_frame_reader.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace picture {
namespace {

constexpr const char* kType = "GIF";
constexpr const char* kFirstFrame = "first frame";

// Reads one extension; a graphics control extension sets `transparentIndex`. False when
// giflib fails.
bool readExtension(GifFileType* gif, int& transparentIndex) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    // An extension is a chain of sub-blocks that ends with a null block; the whole chain must be
    // consumed before the next record can be read.
    while (block) {
        GraphicsControlBlock control{};
        // block[0] is the sub-block's length and its data follow; giflib rejects a length that
        // does not fit a control block, which leaves the index as it was.
        if (code == GRAPHICS_EXT_FUNC_CODE &&
            DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
            transparentIndex = control.TransparentColor;
        }
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
        // Only the first sub-block can be the control block: a cleared code keeps later ones from
        // being taken for it.
        code = 0;
    }
    return true;
}

// The rows of a frame in the order they are stored.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> order;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    // Four interlace passes: a height of 10 gives rows 0 8, then 4, then 2 6, then 1 3 5 7 9.
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    }
    return order;
}

}  // namespace

void GifFrameReader::Close::operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
}

GifFrameReader::GifFrameReader(FileBytes file) : source_{file} {}

glimmer::Error GifFrameReader::refusal(std::string detail) const {
    return refusePicture(kType, source_.position, kFirstFrame, std::move(detail));
}

glimmer::Error GifFrameReader::giflibFailure(int error) const {
    const char* text = GifErrorString(error);
    return refusal(text ? text : "damaged data");
}

glimmer::Result<std::unique_ptr<GifFrameReader>> GifFrameReader::open(FileBytes file,
                                                                      const GifLayout& layout) {
    // giflib keeps the address of the source: the reader never moves.
    std::unique_ptr<GifFrameReader> reader(new GifFrameReader(file));
    if (glimmer::Status opened = reader->readUpToPixels(layout); !opened) return opened.error();
    return reader;
}

glimmer::Status GifFrameReader::readUpToPixels(const GifLayout& layout) {
    // Copies at most what is left, so position never passes the end and the subtraction cannot
    // wrap. With 5 bytes left and 10 wanted it returns 5, and giflib treats the short count as a
    // failed read.
    const auto readFromMemory = [](GifFileType* gif, GifByteType* out, int wanted) {
        auto* source = static_cast<Source*>(gif->UserData);
        const std::size_t left = source->file.size() - source->position;
        const std::size_t count = std::min<std::size_t>(left, static_cast<std::size_t>(wanted));
        std::memcpy(out, source->file.data() + source->position, count);
        source->position += count;
        return static_cast<int>(count);
    };
    int error = 0;
    gif_.reset(DGifOpen(&source_, readFromMemory, &error));
    // Without a handle there is no gif_->Error to ask, so the code comes from the local variable.
    if (!gif_) return giflibFailure(error);
    int transparentIndex = NO_TRANSPARENT_COLOR;
    for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != IMAGE_DESC_RECORD_TYPE;) {
        if (DGifGetRecordType(gif_.get(), &record) == GIF_ERROR) return giflibFailure(gif_->Error);
        if (record == EXTENSION_RECORD_TYPE) {
            if (!readExtension(gif_.get(), transparentIndex)) return giflibFailure(gif_->Error);
        } else if (record == TERMINATE_RECORD_TYPE) {
            return refusal("no picture in the file");
        }
    }
    if (DGifGetImageDesc(gif_.get()) == GIF_ERROR) return giflibFailure(gif_->Error);
    const GifImageDesc& desc = gif_->Image;
    frame_ = {desc.Left, desc.Top, desc.Width, desc.Height};
    if (frame_.left != layout.first.left || frame_.top != layout.first.top ||
        frame_.width != layout.first.width || frame_.height != layout.first.height) {
        return refusal("damaged image descriptor");
    }
    interlaced_ = desc.Interlace;
    // A frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif_->SColorMap;
    if (!map) return refusal("no colour table");
    for (int i = 0; i < map->ColorCount; ++i) {
        const GifColorType& c = map->Colors[i];
        colours_.push_back(0xFF000000u | std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 |
                           c.Blue);
    }
    // Without a transparent colour the index is negative and changes nothing; nor does one beyond
    // the table.
    if (transparentIndex >= 0 && transparentIndex < map->ColorCount)
        colours_[static_cast<std::size_t>(transparentIndex)] = 0;
    return {};
}

GifFrameReader::~GifFrameReader() = default;

glimmer::Status GifFrameReader::readRows(
    const std::function<void(int frameRow, std::span<const std::uint8_t>)>& row) {
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame_.width));
    // giflib returns interlaced lines as stored, so the row number comes from rowOrder. The buffer
    // is reused: a row's span holds its data only until the callback returns.
    for (int frameRow : rowOrder(frame_.height, interlaced_)) {
        if (DGifGetLine(gif_.get(), line.data(), frame_.width) == GIF_ERROR)
            return giflibFailure(gif_->Error);
        row(frameRow, line);
    }
    return {};
}

}  // namespace picture
