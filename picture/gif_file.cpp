#include "picture/gif_file.h"

#include <algorithm>
#include <cstring>

#include "picture/picture_size.h"

namespace picture {
namespace {

using glimmer::ByteReader;
using glimmer::Result;
using glimmer::Status;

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
Result<std::uint64_t> skipSubBlocks(const ByteReader& file, std::uint64_t& at) {
    std::uint64_t data = 0;
    while (true) {
        const auto length = file.u8At(at, "data block");
        if (!length) return length.error();
        if (*length == 0) break;
        if (Status inside = file.require(at + 1, *length, "data block"); !inside)
            return inside.error();
        at += 1 + std::uint64_t{*length};
        data += *length;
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

Result<GifFrame> readFrame(const ByteReader& file, std::uint64_t& at) {
    const std::uint64_t descriptor = at;
    const auto left = file.u16At(at + 1, "image descriptor");
    const auto top = file.u16At(at + 3, "image descriptor");
    const auto width = file.u16At(at + 5, "image descriptor");
    const auto height = file.u16At(at + 7, "image descriptor");
    const auto flags = file.u8At(at + 9, "image descriptor");
    if (auto failed = glimmer::firstError(left, top, width, height, flags)) return *failed;
    const GifFrame frame{*left, *top, *width, *height};
    at += 10 + colourTableBytes(*flags);
    const auto codeSize = file.u8At(at, "LZW code size");
    if (!codeSize) return codeSize.error();
    if (*codeSize < 1 || *codeSize > 8)
        return file.refuse(at, "LZW code size", "damaged LZW code size");
    ++at;
    if (Status size =
            checkPictureSize(frame.width, frame.height, file, descriptor + 5, "image descriptor");
        !size)
        return size.error();
    const std::uint64_t dataAt = at;
    const auto data = skipSubBlocks(file, at);
    if (!data) return data.error();
    if (std::uint64_t{static_cast<std::uint32_t>(frame.width)} * frame.height >
        maxLzwPixels(*data)) {
        return file.refuse(dataAt, "image data", "frame larger than its data can code");
    }
    return frame;
}

}  // namespace

Result<GifLayout> checkGifFile(FileBytes bytes) {
    const ByteReader file = pictureReader(bytes, kType);
    const auto signature = file.part(0, 6, "signature");
    if (!signature) return signature.error();
    if (std::memcmp(signature->bytes().data(), "GIF87a", 6) != 0 &&
        std::memcmp(signature->bytes().data(), "GIF89a", 6) != 0) {
        return file.refuse(0, "signature", "not a GIF file");
    }
    const auto screenWidth = file.u16At(6, "screen descriptor");
    const auto screenHeight = file.u16At(8, "screen descriptor");
    const auto screenFlags = file.u8At(10, "screen descriptor");
    if (auto failed = glimmer::firstError(screenWidth, screenHeight, screenFlags)) return *failed;
    std::uint64_t at = kScreenDescriptorEnd + colourTableBytes(*screenFlags);
    if (Status inside = file.require(0, at, "colour table"); !inside) return inside.error();

    // Without a size of its own the screen is as large as the frames.
    const int screenRight = *screenWidth > 0 ? *screenWidth : kMaxPictureSide * 2;
    const int screenBottom = *screenHeight > 0 ? *screenHeight : kMaxPictureSide * 2;
    GifLayout layout;
    int left = screenRight, top = screenBottom, right = 0, bottom = 0;
    bool anyFrame = false;
    // Only the first frame is shown: a later one that is cut short or damaged ends the
    // walk and covers nothing.
    while (at < file.size() && bytes[static_cast<std::size_t>(at)] != kTrailer) {
        const std::uint8_t block = bytes[static_cast<std::size_t>(at)];
        Status sound;
        if (block == kExtension) {
            at += 2;
            if (const auto skipped = skipSubBlocks(file, at); !skipped) sound = skipped.error();
        } else if (block == kImage) {
            const auto frame = readFrame(file, at);
            if (frame) {
                if (!anyFrame) layout.first = *frame;
                anyFrame = true;
                if (frame->left >= screenRight || frame->top >= screenBottom) continue;
                left = std::min(left, frame->left);
                top = std::min(top, frame->top);
                right = std::max(right, std::min(screenRight, frame->left + frame->width));
                bottom = std::max(bottom, std::min(screenBottom, frame->top + frame->height));
            } else {
                sound = frame.error();
            }
        } else {
            sound = file.refuse(at, "block", "unknown block");
        }
        if (!sound && !anyFrame) return sound.error();
        if (!sound) break;
    }
    if (!anyFrame) return file.refuse(at, "image descriptor", "no picture in the file");
    if (right <= left || bottom <= top)
        return file.refuse(0, "screen descriptor", "no frame on the screen");
    layout.left = left;
    layout.top = top;
    layout.width = right - left;
    layout.height = bottom - top;
    if (Status size = checkPictureSize(layout.width, layout.height, file, 6, "screen descriptor");
        !size)
        return size.error();
    return layout;
}

}  // namespace picture
