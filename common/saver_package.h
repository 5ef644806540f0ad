// The saver package appended to `saver`: the image directory, the picture
// blocks, an optional background and sound, the SaverTrailer and the marker.
// Readers work from the end of the file in separate steps, as `saver` needs them
// (saver_reader.cpp); the writer lays a file out exactly as the writing algorithm
// says, streaming blocks (saver_writer.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/package_header.h"
#include "common/result.h"
#include "common/saver_trailer.h"

namespace glimmer {

// Step 1 of reading: the trailer and the marker, nothing else. The marker is tested
// first; a mismatch (or a file shorter than the marker) is ErrorKind::NotAPackage.
using SaverHeader = PackageHeader<SaverTrailer>;
Result<SaverHeader> readSaverHeader(const ByteSource& file);

// Dir = Size - DataSize, checked: DataSize must be at least 394 and at most Size.
Result<std::uint64_t> saverDirectoryOffset(const SaverHeader& header);

// Whether a package without pictures is read as an empty show (the saver shows its
// background alone) or refused (tools that need pictures to work on).
enum class EmptyShow { Allowed, Refused };

// Step 2: the ImageCount directory records at Dir. The records must fit between Dir and
// the trailer; checked before anything is allocated. A count of 0 is refused unless an
// empty show is allowed; then nothing is read, not even where Dir lies.
Result<std::vector<ImageEntry>> readSaverDirectory(const ByteSource& file,
                                                   const SaverHeader& header, EmptyShow empty);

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
    // Bits set in the trailer's bytes 381 to 383 besides those of the settings above.
    TrailerReserved reserved{};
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
