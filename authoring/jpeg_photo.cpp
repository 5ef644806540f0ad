/*
 * Decides how a JPEG is stored and builds its block: the file as it is, its own bytes without some
 * segments, or a picture made anew. jpegBlock walks the file and looks for personal metadata
 * first, then follows the way jpegWay picks. The first two ways leave the data in the author's
 * file, to be read from its path; a remade picture is built in memory, given its carried segments
 * and put in the spool.
 */
#include "authoring/jpeg_photo.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "authoring/carried_segments.h"
#include "authoring/fit_size.h"
#include "authoring/jpeg_metadata.h"
#include "authoring/jpeg_strip.h"
#include "authoring/lossless_turn.h"
#include "authoring/photo_fit.h"
#include "authoring/spliced_source.h"
#include "authoring/utf8_path.h"
#include "picture/jpeg_layout.h"

namespace authoring {
namespace {

using picture::JpegExtent;
using picture::JpegPart;
using picture::Orientation;
using picture::walkJpeg;

// The file's own bytes without its metadata segments, read from the file when written.
glimmer::BlockInput strippedBlock(const std::filesystem::path& path, const std::string& ext,
                                  std::vector<glimmer::Block> ranges) {
    // The block's size is stated now, before the file is opened again: ranges {0, 2} and {500,
    // 1000} give 1002.
    std::uint64_t size = 0;
    for (const glimmer::Block& range : ranges) size += range.size;
    // Runs later, when the block is read, so path and ranges are captured by value. The file may
    // have shrunk since; checking the last range is enough as long as the ranges ascend.
    return {ext, size, [path, ranges]() -> glimmer::Result<std::unique_ptr<glimmer::ByteSource>> {
                auto file = glimmer::FileSource::open(path);
                if (!file) return file.error();
                if (!ranges.empty() && !(*file)->checkInside(ranges.back(), "picture"))
                    return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt,
                                              utf8FromPath(path), "shorter than when read");
                return std::unique_ptr<glimmer::ByteSource>(
                    new SplicedSource(std::move(*file), ranges));
            }};
}

struct Remade {
    std::vector<std::uint8_t> bytes;
    bool decoded = false;  // the pixels went through RGB; otherwise the blocks were moved
};

// The picture made anew, upright: turned losslessly where it may be, else decoded and
// encoded at `shown`.
glimmer::Result<Remade> remade(picture::FileBytes file, Orientation orientation,
                               picture::Size shown, bool scale, int quality) {
    // A lossless turn cannot change the scale, so it is tried just at full size. If it fails, its
    // error is dropped and the picture is encoded again.
    if (!scale) {
        if (auto turned = turnLosslessly(file, orientation)) return Remade{std::move(*turned)};
    }
    auto encoded = reencodeJpeg(file, orientation, shown, quality);
    if (!encoded) return encoded.error();
    // A view into the encoder's buffer, copied into the result before `encoded` goes away.
    const auto bytes = encoded->bytes();
    return Remade{{bytes.begin(), bytes.end()}, true};
}

}  // namespace

JpegWay jpegWay(picture::Size shown, Orientation orientation, const PhotoOptions& options) {
    // Scaling comes first because encoding anew also turns the picture. An upright picture that
    // already fits goes on to the last line, where stripping alone decides.
    if (options.fit && fittedSize(shown, *options.fit) != shown) return JpegWay::Scaled;
    if ((options.fit || options.stripMetadata) && orientation != Orientation::Upright)
        return JpegWay::Turned;
    return options.stripMetadata ? JpegWay::Stripped : JpegWay::AsItIs;
}

glimmer::Result<JpegBlock> jpegBlock(const std::filesystem::path& path, const std::string& ext,
                                     const glimmer::ByteSource& file, picture::Size size,
                                     Orientation orientation, const PhotoOptions& options,
                                     int quality, Spool& spool) {
    // Stripping needs the ranges of the scans and whatever follows them; otherwise the segments
    // before the first scan are enough.
    auto layout = walkJpeg(file, options.stripMetadata ? JpegExtent::Whole : JpegExtent::Header);
    if (!layout) return layout.error();
    auto found = findPersonalMetadata(file, *layout);
    if (!found) return found.error();
    const picture::Size shown = picture::shownSize(size, orientation);
    const JpegWay way = jpegWay(shown, orientation, options);
    JpegBlock result;
    result.stripped = options.stripMetadata &&
                      std::any_of(layout->parts.begin(), layout->parts.end(),
                                  [](const JpegPart& part) { return !neededToShow(part); });
    // What the stored block will still hold, whichever way is taken: nothing personal once
    // stripping is asked for.
    result.carried = options.stripMetadata ? PersonalMetadata{} : *found;
    if (way == JpegWay::AsItIs) {
        auto block = glimmer::fileBlock(ext, path);
        if (!block) return block.error();
        result.block = std::move(*block);
        return result;
    }
    if (way == JpegWay::Stripped) {
        result.block = strippedBlock(path, ext, keptRanges(*layout));
        return result;
    }
    result.scaled = way == JpegWay::Scaled;
    // `shown` is the size after the EXIF turn: 4000 by 3000 with a quarter turn is fitted as 3000
    // by 4000.
    const picture::Size stored = result.scaled ? fittedSize(shown, *options.fit) : shown;
    auto whole = glimmer::readBlock(file, {0, file.size()}, "picture");
    if (!whole) return whole.error();
    auto picture = remade(*whole, orientation, stored, result.scaled, quality);
    if (!picture) return picture.error();
    // The remade bytes need the original's segments put back. A CMYK profile is asked for just
    // when the blocks were moved, as it would not suit pixels that went through RGB.
    auto carried = carriedSegments(
        file, *layout, {.metadata = !options.stripMetadata, .cmykProfile = !picture->decoded});
    if (!carried) return carried.error();
    auto joined = insertSegments(picture->bytes, *carried);
    if (!joined) return joined.error();
    auto spooled = spool.store(*joined);
    if (!spooled) return spooled.error();
    // These are new JPEG bytes, so the extension is fixed and the author's `ext` is not used.
    auto block = glimmer::fileBlock(".jpg", *spooled);
    if (!block) return block.error();
    result.block = std::move(*block);
    return result;
}

}  // namespace authoring
