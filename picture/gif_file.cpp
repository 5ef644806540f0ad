#include "picture/gif_file.h"

#include <algorithm>
#include <cstring>

#include "picture/picture_size.h"

namespace picture {
namespace {

constexpr const char* kType = "GIF";
constexpr std::uint64_t kScreenDescriptorEnd = 13;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImage = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kHasColourTable = 0x80;
constexpr std::uint64_t kLzwTableSize = 4096;

// Bytes of the colour table a flags byte announces.
std::uint64_t colourTableBytes(std::uint8_t flags) {
    return (flags & kHasColourTable) ? 3 * (std::uint64_t{2} << (flags & 7)) : 0;
}

// Skips data sub-blocks from `at` up to their terminator; the data bytes they hold.
std::uint64_t skipSubBlocks(FileBytes file, std::uint64_t& at) {
    std::uint64_t data = 0;
    while (const std::uint8_t length = u8At(file, at, kType, "data block")) {
        requireInside(file, at + 1, length, kType, "data block");
        at += 1 + std::uint64_t{length};
        data += length;
    }
    ++at;
    return data;
}

// The most pixels `bytes` bytes of LZW data can code. A code takes at least two bits;
// the n-th code after a clear adds at most one pixel to the longest string so far, so
// it codes at most n pixels, and no string is longer than the code table.
std::uint64_t maxLzwPixels(std::uint64_t bytes) {
    const std::uint64_t codes = bytes * 4;
    if (codes <= kLzwTableSize) return codes * (codes + 1) / 2;
    return kLzwTableSize * (kLzwTableSize + 1) / 2 + (codes - kLzwTableSize) * kLzwTableSize;
}

GifFrame readFrame(FileBytes file, std::uint64_t& at) {
    GifFrame frame;
    frame.left = u16At(file, at + 1, kType, "image descriptor");
    frame.top = u16At(file, at + 3, kType, "image descriptor");
    frame.width = u16At(file, at + 5, kType, "image descriptor");
    frame.height = u16At(file, at + 7, kType, "image descriptor");
    const std::uint8_t flags = u8At(file, at + 9, kType, "image descriptor");
    at += 10 + colourTableBytes(flags);
    const std::uint8_t codeSize = u8At(file, at, kType, "LZW code size");
    if (codeSize < 1 || codeSize > 8) refusePicture(kType, "damaged LZW code size");
    ++at;
    checkPictureSize(kType, frame.width, frame.height);
    const std::uint64_t data = skipSubBlocks(file, at);
    if (std::uint64_t{static_cast<std::uint32_t>(frame.width)} * frame.height >
        maxLzwPixels(data)) {
        refusePicture(kType, "frame larger than its data can code");
    }
    return frame;
}

}  // namespace

GifLayout checkGifFile(FileBytes file) {
    const FileBytes signature = bytesAt(file, 0, 6, kType, "signature");
    if (std::memcmp(signature.data(), "GIF87a", 6) != 0 &&
        std::memcmp(signature.data(), "GIF89a", 6) != 0) {
        refusePicture(kType, "not a GIF file");
    }
    const int screenWidth = u16At(file, 6, kType, "screen descriptor");
    const int screenHeight = u16At(file, 8, kType, "screen descriptor");
    std::uint64_t at =
        kScreenDescriptorEnd + colourTableBytes(u8At(file, 10, kType, "screen descriptor"));
    requireInside(file, 0, at, kType, "colour table");

    // Without a size of its own the screen is as large as the frames.
    const int screenRight = screenWidth > 0 ? screenWidth : kMaxPictureSide * 2;
    const int screenBottom = screenHeight > 0 ? screenHeight : kMaxPictureSide * 2;
    GifLayout layout;
    int left = screenRight, top = screenBottom, right = 0, bottom = 0;
    bool anyFrame = false;
    // Only the first frame is shown: a later one that is cut short or damaged ends the
    // walk and covers nothing.
    while (at < file.size() && file[static_cast<std::size_t>(at)] != kTrailer) {
        try {
            const std::uint8_t block = file[static_cast<std::size_t>(at)];
            if (block == kExtension) {
                at += 2;
                skipSubBlocks(file, at);
            } else if (block == kImage) {
                const GifFrame frame = readFrame(file, at);
                if (!anyFrame) layout.first = frame;
                anyFrame = true;
                if (frame.left >= screenRight || frame.top >= screenBottom) continue;
                left = std::min(left, frame.left);
                top = std::min(top, frame.top);
                right = std::max(right, std::min(screenRight, frame.left + frame.width));
                bottom = std::max(bottom, std::min(screenBottom, frame.top + frame.height));
            } else {
                refusePicture(kType, "unknown block at " + std::to_string(at));
            }
        } catch (const PictureError&) {
            if (!anyFrame) throw;
            break;
        }
    }
    if (!anyFrame) refusePicture(kType, "no picture in the file");
    if (right <= left || bottom <= top) refusePicture(kType, "no frame on the screen");
    layout.left = left;
    layout.top = top;
    layout.width = right - left;
    layout.height = bottom - top;
    checkPictureSize(kType, layout.width, layout.height);
    return layout;
}

}  // namespace picture
