// The headers of a Windows program image, read from its bytes alone: DOS header, PE
// header, the data directory and the section table. Portable, so that the readers and
// glimmerpack can look at a program on any system.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/byte_source.h"
#include "common/result.h"

namespace glimmer {

// Indexes among the data directories.
inline constexpr std::size_t kResourceDirectory = 2;
inline constexpr std::size_t kSecurityDirectory = 4;         // its address is a file offset
inline constexpr std::uint64_t kDataDirectoryEntrySize = 8;  // address, size

// Where a section's bytes lie in the file and in the loaded program.
struct PeSection {
    std::uint32_t virtualAddress = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

struct DataDirectory {
    std::uint32_t address = 0;
    std::uint32_t size = 0;
    bool present() const { return address != 0 || size != 0; }
};

struct PeHeaders {
    // As many entries as the header states and its optional header holds.
    std::vector<DataDirectory> directories;
    // Where entry 0 of the data directory lies in the file.
    std::uint64_t directoryOffset = 0;
    // Where the 32-bit image checksum lies in the file.
    std::uint64_t checksumOffset = 0;
    std::vector<PeSection> sections;

    std::uint64_t directoryEntryOffset(std::size_t index) const {
        return directoryOffset + index * kDataDirectoryEntrySize;
    }

    // An absent entry when the header does not hold it.
    DataDirectory directory(std::size_t index) const {
        return index < directories.size() ? directories[index] : DataDirectory{};
    }
};

// Nothing when `image` is no PE program (no "MZ", no "PE\0\0", an unknown optional
// header). Headers that point outside the image are an error; every count is checked
// against the bytes present before it is used.
Result<std::optional<PeHeaders>> readPeHeaders(const ByteSource& image);

}  // namespace glimmer
