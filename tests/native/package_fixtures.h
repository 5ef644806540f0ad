// Small builders of saver and installer files in memory for the native tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/saver_package.h"
#include "common/setup_package.h"

namespace glimmer::testing {

// `size` bytes of a pattern that differs with `seed`, so misplaced blocks show.
inline std::vector<std::uint8_t> patternBytes(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    // The seed shifts the whole pattern by 31, and i >> 8 moves each further run of 256 bytes by
    // one, since i * 7 alone repeats after 256. With seed 1, byte 0 is 31, byte 1 is 38 and byte
    // 256 is 32, so data displaced by exactly 256 bytes still shows.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed * 31 + i * 7 + (i >> 8));
    return bytes;
}

struct SaverRecipe {
    std::size_t imageSize = 1000;
    std::vector<std::size_t> pictureSizes = {100, 200};
    std::string pictureExt = ".jpg";
    // Zero leaves the background out altogether instead of adding an empty block; soundSize works
    // the same way.
    std::size_t backgroundSize = 0;
    std::size_t soundSize = 0;
    std::string soundExt = ".wav";
    TrailerReserved reserved{};
    // The lambda is called at once, so a default recipe sets three fields and leaves the others as
    // SaverTrailer initialises them.
    SaverTrailer settings = [] {
        SaverTrailer t;
        t.Seconds = 5;
        t.Loop = true;
        t.Title = "Test saver";
        return t;
    }();
};

// Each block gets its own seed: pictures count from 1, the background takes 200 and the sound 201.
// With fewer than 200 pictures no two blocks share a pattern, nor do they share that of the
// program image, which buildSaver makes with seed 0.
inline SaverContent makeContent(const SaverRecipe& recipe) {
    SaverContent content;
    content.settings = recipe.settings;
    content.reserved = recipe.reserved;
    for (std::size_t i = 0; i < recipe.pictureSizes.size(); ++i)
        content.pictures.push_back(
            memoryBlock(recipe.pictureExt,
                        patternBytes(recipe.pictureSizes[i], static_cast<std::uint8_t>(i + 1))));
    if (recipe.backgroundSize)
        content.background = memoryBlock(".bmp", patternBytes(recipe.backgroundSize, 200));
    if (recipe.soundSize)
        content.sound = memoryBlock(recipe.soundExt, patternBytes(recipe.soundSize, 201));
    return content;
}

// A failed write is thrown, so a test whose fixture can't be built ends there and never goes on
// with half a file.
inline std::vector<std::uint8_t> buildSaver(const SaverRecipe& recipe) {
    auto image = patternBytes(recipe.imageSize, 0);
    MemorySource imageSource(image);
    MemorySink sink;
    Status s = writeSaverFile(sink, imageSource, makeContent(recipe));
    if (!s) throw std::runtime_error(s.error().message());
    return sink.bytes();
}

inline std::vector<std::uint8_t> buildSetup(std::size_t imageSize,
                                            const std::vector<std::uint8_t>& saver,
                                            const std::string& name = "test.scr",
                                            const std::string& title = "Test saver") {
    // Seed 99 keeps the installer's own image apart from the saver's image, which has seed 0.
    auto image = patternBytes(imageSize, 99);
    MemorySource imageSource(image), saverSource(saver);
    MemorySink sink;
    Status s = writeSetupFile(sink, imageSource, saverSource, name, title);
    if (!s) throw std::runtime_error(s.error().message());
    return sink.bytes();
}

// Reads little-endian: 78 56 34 12 gives 0x12345678. Each byte is widened to 32 unsigned bits
// before its shift, as a top byte of 0x80 or more would not fit a signed int. The index is not
// checked, so at + 3 must lie within bytes.
inline std::uint32_t u32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

// The counterpart of u32At, with the same byte order and the same demand on the index.
inline void putU32At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Takes exactly n bytes, zeros included; at + n must not exceed the size.
inline std::string textAt(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t n) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
}

}  // namespace glimmer::testing
