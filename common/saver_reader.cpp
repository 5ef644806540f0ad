/*
 * Finds the parts of a saver package from its end towards its start. The trailer gives DataSize,
 * which gives Dir; the directory at Dir gives the pictures, while trailer fields place the
 * background and sound relative to Dir. The steps share no state but the decoded header, and each
 * that needs Dir works it out again. Only header and directory are read here; blocks are located,
 * not opened.
 */
#include "common/saver_package.h"

#include <algorithm>
#include <initializer_list>

#include "common/block_types.h"
#include "common/checked_math.h"

namespace glimmer {
namespace {

using Field = PackageField<SaverTrailer>;
// References to rows of the field tables, so the name and offset in an error come from the row
// that decoding uses.
constexpr const Field& kDataSize = fieldNamed(kSaverTrailerFields, "DataSize");
constexpr const Field& kImageCount = fieldNamed(kSaverTrailerFields, "ImageCount");
constexpr const Field& kBackgroundOffset = fieldNamed(kSaverTrailerFields, "BackgroundOffset");
constexpr const Field& kBackgroundSize = fieldNamed(kSaverTrailerFields, "BackgroundSize");
constexpr const Field& kSoundSize = fieldNamed(kSaverTrailerFields, "SoundSize");
constexpr const PackageField<ImageEntry>& kImageOffset =
    fieldNamed(kImageEntryFields, "ImageOffset");
constexpr const PackageField<ImageEntry>& kImageSize = fieldNamed(kImageEntryFields, "ImageSize");

Error negativeField(std::uint64_t at, const char* field, std::int32_t value) {
    return makeError(ErrorKind::Negative, at, field, std::to_string(value));
}

// The field's value, or an error when it is negative. A negative integer is read as it
// stands and fails only the step that uses it.
Result<std::uint64_t> unsignedField(const SaverHeader& header, const Field& field) {
    // `field` must be a count field, since its `count` member pointer picks the value. With the
    // trailer at 5000, a negative SoundSize is reported at 5020.
    const std::int32_t value = header.trailer.*field.count;
    if (value < 0) return negativeField(header.trailerOffset + field.at, field.name, value);
    return static_cast<std::uint64_t>(value);
}

}  // namespace

Result<SaverHeader> readSaverHeader(const ByteSource& file) {
    return readPackageHeader<SaverTrailer, kSaverTrailerSize>(
        file, "trailer",
        [](std::span<const std::uint8_t, kSaverTrailerSize> bytes,
           std::uint64_t) -> Result<SaverTrailer> { return decodeSaverTrailer(bytes); });
}

// Example: a package that ends at 1546 with DataSize 546 has Dir 1000. Both bounds are inclusive:
// DataSize equal to packageEnd gives Dir 0, and 394 leaves no room for a directory entry.
Result<std::uint64_t> saverDirectoryOffset(const SaverHeader& header) {
    auto stored = unsignedField(header, kDataSize);
    if (!stored) return stored.error();
    const std::uint64_t dataSize = *stored;
    if (dataSize > header.packageEnd)
        return makeError(ErrorKind::OutOfRange, header.trailerOffset, "DataSize",
                         std::to_string(dataSize) + " is larger than the " +
                             std::to_string(header.packageEnd) + " bytes up to the package's end");
    // Keeps Dir from lying behind the start of the trailer; readSaverDirectory relies on that when
    // it subtracts the two unsigned positions.
    if (dataSize < kSaverTailSize)
        return makeError(ErrorKind::OutOfRange, header.trailerOffset, "DataSize",
                         std::to_string(dataSize) + " is less than trailer and marker");
    return header.packageEnd - dataSize;
}

Result<std::vector<ImageEntry>> readSaverDirectory(const ByteSource& file,
                                                   const SaverHeader& header, EmptyShow empty) {
    auto stored = unsignedField(header, kImageCount);
    // Comes before Dir is worked out, so an allowed empty show succeeds even with an unusable
    // DataSize. A negative count passes this line and is returned below, after any error about
    // Dir.
    if (stored && *stored == 0 && empty == EmptyShow::Allowed) return std::vector<ImageEntry>();
    auto dir = saverDirectoryOffset(header);
    if (!dir) return dir.error();
    if (!stored) return stored.error();
    const std::uint64_t count = *stored;
    const std::uint64_t countAt = header.trailerOffset + kImageCount.at;
    if (count == 0) return makeError(ErrorKind::BadCount, countAt, "ImageCount", "0 pictures");
    // The directory must fit between Dir and the trailer: checked before allocating.
    const std::uint64_t space = header.trailerOffset - *dir;
    std::uint64_t bytes = 0;
    // `bytes` is meaningful only when the multiplication did not overflow, hence the order of the
    // tests. With 40 bytes of space, 2 entries need 32 and pass; 3 need 48 and are refused.
    if (!checkedMul(count, kImageEntrySize, bytes) || bytes > space)
        return makeError(
            ErrorKind::BadCount, countAt, "ImageCount",
            std::to_string(count) + " entries do not fit in " + std::to_string(space) + " bytes");
    std::vector<ImageEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    // Holds whole records, 384 / 16 = 24 of them, so no record is split between two reads. 50
    // entries take three reads, of 24, 24 and 2 records, at Dir, Dir + 384 and Dir + 768.
    std::array<std::uint8_t, kSaverTrailerSize / kImageEntrySize * kImageEntrySize> chunk{};
    for (std::uint64_t done = 0; done < count;) {
        const std::uint64_t n =
            std::min<std::uint64_t>(count - done, chunk.size() / kImageEntrySize);
        const std::uint64_t at = *dir + done * kImageEntrySize;
        std::span<std::uint8_t> part(chunk.data(), static_cast<std::size_t>(n * kImageEntrySize));
        if (Status s = file.read(at, part, "directory"); !s) return s.error();
        for (std::uint64_t i = 0; i < n; ++i) {
            std::span<const std::uint8_t, kImageEntrySize> record(part.data() + i * kImageEntrySize,
                                                                  kImageEntrySize);
            entries.push_back(decodeImageEntry(record));
        }
        done += n;
    }
    return entries;
}

namespace {

Result<Block> blockInside(const SaverHeader& header, Block block, std::uint64_t fieldAt,
                          const std::string& what) {
    std::uint64_t end = 0;
    // A block may end exactly at packageEnd. The addition is checked first, because a wrapped sum
    // could look like a small end.
    if (!checkedAdd(block.offset, block.size, end) || end > header.packageEnd)
        return makeError(ErrorKind::OutOfRange, fieldAt, what,
                         std::to_string(block.size) + " bytes at " + std::to_string(block.offset) +
                             " in a package that ends at " + std::to_string(header.packageEnd));
    return block;
}

}  // namespace

// `index` must be the entry's place in the directory: it names the picture and finds its record
// for error positions. ImageOffset already counts from the start of the file, so Dir does not move
// the block, yet a bad DataSize still fails the call.
Result<Block> locatePicture(const SaverHeader& header, const ImageEntry& entry, std::size_t index) {
    auto dir = saverDirectoryOffset(header);
    if (!dir) return dir.error();
    const std::string what = "picture " + std::to_string(index);
    const std::uint64_t entryAt = *dir + index * kImageEntrySize;
    if (entry.ImageOffset < 0)
        return negativeField(entryAt + kImageOffset.at, kImageOffset.name, entry.ImageOffset);
    if (entry.ImageSize < 0)
        return negativeField(entryAt + kImageSize.at, kImageSize.name, entry.ImageSize);
    // A picture is not optional, so size 0 is an error here, while optionalBlock takes it to mean
    // an absent block.
    if (entry.ImageSize == 0) return makeError(ErrorKind::OutOfRange, entryAt, what, "ImageSize 0");
    return blockInside(header,
                       Block{static_cast<std::uint64_t>(entry.ImageOffset),
                             static_cast<std::uint64_t>(entry.ImageSize)},
                       entryAt, what);
}

namespace {

// A block counted from Dir that may be absent (size 0): the background or the sound.
// It starts `fromDir` bytes behind Dir, the sum of the fields that place it.
Result<std::optional<Block>> optionalBlock(const SaverHeader& header,
                                           std::initializer_list<Field> placedBy,
                                           const Field& sizeField, const char* what) {
    // The size comes first: for an absent block neither the placing fields nor Dir are looked at,
    // whatever they hold.
    auto size = unsignedField(header, sizeField);
    if (!size) return size.error();
    if (*size == 0) return std::optional<Block>{};
    std::uint64_t fromDir = 0;
    for (const Field& field : placedBy) {
        auto value = unsignedField(header, field);
        if (!value) return value.error();
        // Cannot wrap: the callers pass at most two fields, each below 2^31.
        fromDir += *value;
    }
    auto dir = saverDirectoryOffset(header);
    if (!dir) return dir.error();
    auto block = blockInside(header, Block{*dir + fromDir, *size},
                             header.trailerOffset + sizeField.at, what);
    if (!block) return block.error();
    return std::optional<Block>{*block};
}

}  // namespace

Result<std::optional<Block>> locateBackground(const SaverHeader& header) {
    return optionalBlock(header, {kBackgroundOffset}, kBackgroundSize, "background");
}

Result<std::optional<Block>> locateSound(const SaverHeader& header) {
    // The sound has no offset field of its own; it follows the background directly. With Dir 1000,
    // BackgroundOffset 152 and BackgroundSize 80 it starts at 1232, and without a background at
    // 1152.
    return optionalBlock(header, {kBackgroundOffset, kBackgroundSize}, kSoundSize, "sound");
}

bool soundIsPlayed(const SaverTrailer& trailer) {
    return trailer.SoundSize != 0 && !trailer.Mute && isPlayedSoundExtension(trailer.SoundExt);
}

Result<SaverIndex> indexSaverFile(const ByteSource& file) {
    // Returned only when every step has succeeded; the first error ends the call. pictures[i] then
    // belongs to entries[i].
    SaverIndex index;
    auto header = readSaverHeader(file);
    if (!header) return header.error();
    index.header = std::move(header.value());
    auto dir = saverDirectoryOffset(index.header);
    if (!dir) return dir.error();
    index.directoryOffset = *dir;
    auto entries = readSaverDirectory(file, index.header, EmptyShow::Refused);
    if (!entries) return entries.error();
    index.entries = std::move(entries.value());
    for (std::size_t i = 0; i < index.entries.size(); ++i) {
        auto block = locatePicture(index.header, index.entries[i], i);
        if (!block) return block.error();
        index.pictures.push_back(*block);
    }
    auto background = locateBackground(index.header);
    if (!background) return background.error();
    index.background = *background;
    auto sound = locateSound(index.header);
    if (!sound) return sound.error();
    index.sound = *sound;
    return index;
}

}  // namespace glimmer
