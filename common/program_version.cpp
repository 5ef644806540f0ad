#include "common/program_version.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/byte_reader.h"
#include "common/pe_headers.h"

namespace glimmer {

std::string ProgramVersion::text() const {
    std::string out = std::to_string(parts[0]);
    for (std::size_t i = 1; i < (parts[3] != 0 ? 4u : 3u); ++i) {
        out += '.';
        out += std::to_string(parts[i]);
    }
    return out;
}

namespace {

using Bytes = std::vector<std::uint8_t>;
using NoVersion = std::optional<ProgramVersion>;

constexpr std::uint64_t kDirectoryHeaderSize = 16;
constexpr std::uint64_t kDirectoryEntrySize = 8;
constexpr std::uint64_t kDataEntrySize = 16;
constexpr std::uint32_t kRtVersion = 16;
constexpr std::uint32_t kHighBit = 0x80000000u;  // an entry's name string, or subdirectory
constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
// VS_VERSIONINFO: wLength, wValueLength, wType, the key "VS_VERSION_INFO" in UTF-16 with
// its NUL, padding to 32 bits, then VS_FIXEDFILEINFO (52 bytes).
constexpr std::u16string_view kVersionKey = u"VS_VERSION_INFO";
constexpr std::size_t kVersionKeyAt = 6;
constexpr std::size_t kFixedInfoAt = 40;
constexpr std::size_t kFixedInfoSize = 52;

// Bytes read from `offset` of a source, to read fields from by their own offsets.
struct ReadBytes {
    Bytes bytes;
    std::uint64_t offset = 0;
    std::string_view what;
    ByteReader reader() const { return ByteReader(bytes, ErrorKind::TooShort, what, offset); }
};

Result<ReadBytes> readBytes(const ByteSource& source, std::uint64_t offset, std::uint64_t size,
                            std::string_view what) {
    auto bytes = readBlock(source, Block{offset, size}, what);
    if (!bytes) return bytes.error();
    return ReadBytes{std::move(*bytes), offset, what};
}

// The file bytes from address `rva` to the end of the section that holds it; they must
// lie inside the image.
Result<Block> sectionRest(const ByteSource& image, const std::vector<PeSection>& sections,
                          std::uint32_t rva, std::string_view what) {
    for (const PeSection& s : sections) {
        if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize) continue;
        const std::uint32_t into = rva - s.virtualAddress;
        const Block rest{std::uint64_t{s.rawOffset} + into, s.rawSize - into};
        if (Status st = image.checkInside(rest, what); !st) return st.error();
        return rest;
    }
    return makeError(ErrorKind::OutOfRange, std::nullopt, std::string(what),
                     "address " + std::to_string(rva) + " lies in no section");
}

// One level of the resource tree at `at` (relative to the tree): the OffsetToData of
// the entry with the numeric `id`, or of the first entry when no id is given.
Result<std::optional<std::uint32_t>> findEntry(const ByteSource& tree, std::uint64_t at,
                                               std::optional<std::uint32_t> id) {
    auto header = readBytes(tree, at, kDirectoryHeaderSize, "resource directory");
    if (!header) return header.error();
    const auto named = header->reader().u16At(12, "entry count");
    const auto numbered = header->reader().u16At(14, "entry count");
    if (auto failed = firstError(named, numbered)) return *failed;
    const std::uint64_t count = std::uint64_t{*named} + *numbered;
    auto entries = readBytes(tree, at + kDirectoryHeaderSize, count * kDirectoryEntrySize,
                             "resource directory entries");
    if (!entries) return entries.error();
    const ByteReader list = entries->reader();
    for (std::size_t e = 0; e < list.size(); e += kDirectoryEntrySize) {
        const auto name = list.u32At(e, "entry");
        const auto offset = list.u32At(e + 4, "entry");
        if (auto failed = firstError(name, offset)) return *failed;
        if (!id || ((*name & kHighBit) == 0 && *name == *id))
            return std::optional<std::uint32_t>(*offset);
    }
    return std::optional<std::uint32_t>();
}

// The fixed file information at the start of a VS_VERSIONINFO block, when it is there.
Result<NoVersion> fixedFileVersion(const ByteReader& block) {
    if (block.size() < kFixedInfoAt + kFixedInfoSize) return NoVersion();
    const auto valueLength = block.u16At(2, "value length");
    if (!valueLength) return valueLength.error();
    if (*valueLength < kFixedInfoSize) return NoVersion();
    for (std::size_t i = 0; i <= kVersionKey.size(); ++i) {
        const char16_t c = i < kVersionKey.size() ? kVersionKey[i] : u'\0';
        const auto stored = block.u16At(kVersionKeyAt + 2 * i, "key");
        if (!stored) return stored.error();
        if (*stored != c) return NoVersion();
    }
    const auto signature = block.u32At(kFixedInfoAt, "fixed file information");
    const auto high = block.u32At(kFixedInfoAt + 8, "fixed file information");  // dwFileVersionMS
    const auto low = block.u32At(kFixedInfoAt + 12, "fixed file information");  // dwFileVersionLS
    if (auto failed = firstError(signature, high, low)) return *failed;
    if (*signature != kFixedInfoSignature) return NoVersion();
    return NoVersion(
        ProgramVersion{{static_cast<std::uint16_t>(*high >> 16), static_cast<std::uint16_t>(*high),
                        static_cast<std::uint16_t>(*low >> 16), static_cast<std::uint16_t>(*low)}});
}

}  // namespace

Result<std::optional<ProgramVersion>> readProgramVersion(const ByteSource& image) {
    auto headers = readPeHeaders(image);
    if (!headers) return headers.error();
    if (!*headers) return NoVersion();
    const DataDirectory resources = (*headers)->directory(kResourceDirectory);
    if (resources.address == 0 || resources.size == 0) return NoVersion();
    const std::vector<PeSection>& sections = (*headers)->sections;

    // The tree lies in the rest of the section that holds its root.
    auto root = sectionRest(image, sections, resources.address, "resource directory");
    if (!root) return root.error();
    const SliceSource tree(image, *root);

    // Type, name, language: two subdirectories, then the data entry. Three steps and no
    // more, so a directory that points back at itself ends the walk.
    std::optional<std::uint32_t> id = kRtVersion;
    std::uint64_t at = 0;
    for (int level = 0; level < 3; ++level) {
        auto entry = findEntry(tree, at, id);
        if (!entry) return entry.error();
        const bool subdirectory = *entry && (**entry & kHighBit) != 0;
        if (!*entry || subdirectory != (level < 2)) return NoVersion();
        at = **entry & ~kHighBit;
        id.reset();
    }
    auto data = readBytes(tree, at, kDataEntrySize, "resource data entry");
    if (!data) return data.error();
    const auto address = data->reader().u32At(0, "address");
    const auto stored = data->reader().u32At(4, "size");
    if (auto failed = firstError(address, stored)) return *failed;
    const std::uint32_t size = *stored;
    auto rest = sectionRest(image, sections, *address, "version resource");
    if (!rest) return rest.error();
    if (size > rest->size)
        return makeError(ErrorKind::OutOfRange, rest->offset, "version resource",
                         std::to_string(size) + " bytes pass the end of their section");
    // Only the fixed part is read, however large the block says it is.
    auto block =
        readBytes(image, rest->offset, std::min<std::uint64_t>(size, kFixedInfoAt + kFixedInfoSize),
                  "version resource");
    if (!block) return block.error();
    return fixedFileVersion(block->reader());
}

}  // namespace glimmer
