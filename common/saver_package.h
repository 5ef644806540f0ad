// The saver package appended to `saver`: the image directory, the picture
// blocks, an optional background and sound, the 384-byte SaverTrailer and the marker.
// Readers work from the end of the file in separate steps, as `saver` needs them;
// the writer lays a file out exactly as the writing algorithm says, streaming blocks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/result.h"

namespace glimmer {

inline constexpr std::size_t kSaverTrailerSize = 384;
inline constexpr std::size_t kImageEntrySize = 16;
// Trailer and marker together: the fixed tail of every saver file.
inline constexpr std::size_t kSaverTailSize = 394;

// Field widths of the texts (bytes of the ANSI code page).
inline constexpr std::size_t kTitleWidth = 32;
inline constexpr std::size_t kDescriptionWidth = 202;
inline constexpr std::size_t kWebsiteUrlWidth = 102;  // at most 101 bytes and a NUL
inline constexpr std::size_t kExtWidth = 5;
inline constexpr std::size_t kImageExtWidth = 8;

// Texts are raw ANSI bytes; integers as stored, negative ones included.
struct SaverTrailer {
    std::int32_t DataSize = 0;
    std::int32_t ImageCount = 0;
    std::int32_t Seconds = 0;
    std::int32_t BackgroundOffset = 0;
    std::int32_t BackgroundSize = 0;
    std::int32_t SoundSize = 0;
    std::uint32_t GradientColorStart = 0;  // 0x00BBGGRR
    std::uint32_t GradientColorStop = 0;
    bool Stretch = false;
    bool Loop = false;
    bool Mute = false;
    std::string Title;
    std::string Description;
    std::string WebsiteUrl;
    std::string SoundExt;
    std::string BackgroundExt;
    bool operator==(const SaverTrailer&) const = default;
};

struct ImageEntry {
    std::int32_t ImageOffset = 0;  // absolute, from the first byte of the saver file
    std::int32_t ImageSize = 0;
    std::string ImageExt;
    bool operator==(const ImageEntry&) const = default;
};

using SaverTrailerBytes = std::array<std::uint8_t, kSaverTrailerSize>;
using ImageEntryBytes = std::array<std::uint8_t, kImageEntrySize>;

// Decoding checks no range: a negative integer is kept as it stands and fails only the
// step that uses it (locating the directory, a picture, the background or the sound).
// Booleans are on for any byte but 0.
SaverTrailer decodeSaverTrailer(std::span<const std::uint8_t, kSaverTrailerSize> bytes);
ImageEntry decodeImageEntry(std::span<const std::uint8_t, kImageEntrySize> bytes);

// Encoding refuses negative integers, texts longer than their fields (the URL keeps
// one NUL) and texts holding a NUL byte. Reserved bytes and text padding are 0.
Result<SaverTrailerBytes> encodeSaverTrailer(const SaverTrailer& trailer);
Result<ImageEntryBytes> encodeImageEntry(const ImageEntry& entry);

// Step 1 of reading: the trailer and the marker, nothing else. The marker is tested
// first; a mismatch (or a file shorter than the marker) is ErrorKind::NotAPackage.
struct SaverHeader {
    SaverTrailer trailer;
    std::uint64_t fileSize = 0;
    std::uint64_t trailerOffset = 0;  // fileSize - 394
};
Result<SaverHeader> readSaverHeader(const ByteSource& file);

// Dir = Size - DataSize, checked: DataSize must be at least 394 and at most Size.
Result<std::uint64_t> saverDirectoryOffset(const SaverHeader& header);

// Step 2: the ImageCount directory records at Dir. The count must be at least 1 and
// the records must fit between Dir and the trailer; checked before anything is
// allocated.
Result<std::vector<ImageEntry>> readSaverDirectory(const ByteSource& file,
                                                   const SaverHeader& header);

// Step 3: where a block lies; each must lie inside the file.
Result<Block> locatePicture(const SaverHeader& header, const ImageEntry& entry, std::size_t index);
// Nothing when BackgroundSize is 0.
Result<std::optional<Block>> locateBackground(const SaverHeader& header);
// Nothing when SoundSize is 0. Whether to play it is soundIsPlayed().
Result<std::optional<Block>> locateSound(const SaverHeader& header);

// SoundSize not 0, Mute off and SoundExt one of ".mid", ".mp3", ".wav".
bool soundIsPlayed(const SaverTrailer& trailer);

// All the reading steps at once: header, directory and the position of every block,
// each checked to lie inside the file. What `setup`'s tool demands of a saver file.
struct SaverIndex {
    SaverHeader header;
    std::uint64_t directoryOffset = 0;
    std::vector<ImageEntry> entries;
    std::vector<Block> pictures;
    std::optional<Block> background;
    std::optional<Block> sound;
};
Result<SaverIndex> indexSaverFile(const ByteSource& file);

// ---- Writing --------------------------------------------------------------------

// One block to append: its extension, its length, and how to open it when its turn
// comes (so that only one block is open, and none is held in memory, at a time).
struct BlockInput {
    std::string ext;
    std::uint64_t size = 0;
    std::function<Result<std::unique_ptr<ByteSource>>()> open;
};
BlockInput memoryBlock(std::string ext, std::vector<std::uint8_t> bytes);
Result<BlockInput> fileBlock(std::string ext, const std::filesystem::path& path);

struct SaverContent {
    // Seconds, colours, booleans and texts; the writer fills in the sizes, offsets,
    // counts and extensions from the blocks below.
    SaverTrailer settings;
    std::vector<BlockInput> pictures;  // in display order, at least one
    std::optional<BlockInput> background;
    std::optional<BlockInput> sound;
};

// Positions and fields of a saver file laid out by the writing algorithm.
struct SaverLayout {
    std::uint64_t directoryOffset = 0;  // Dir: the length of the executable image
    std::vector<ImageEntry> entries;
    SaverTrailer trailer;  // complete, DataSize included
    std::uint64_t fileSize = 0;
};

// Pure: lays out a saver file for an executable image of `imageSize` bytes. Fails
// when there are no pictures, a field would pass the 32-bit signed limit, or a text
// or extension does not fit its field.
Result<SaverLayout> planSaverLayout(std::uint64_t imageSize, const SaverContent& content);

// Writes image, directory, pictures, background, sound, trailer and marker to `sink`.
// `progress` gets the bytes written so far.
Status writeSaverFile(ByteSink& sink, const ByteSource& image, const SaverContent& content,
                      const ProgressFn& progress = {});

}  // namespace glimmer
