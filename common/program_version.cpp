#include "common/program_version.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/byte_reader.h"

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

constexpr std::uint64_t kDosHeaderSize = 64;
constexpr std::uint64_t kPeOffsetAt = 0x3C;
constexpr std::uint64_t kPeHeaderSize = 24;  // "PE\0\0" and the COFF file header
constexpr std::uint64_t kSectionSize = 40;
constexpr std::uint16_t kPe32 = 0x10B;
constexpr std::uint16_t kPe32Plus = 0x20B;
constexpr std::uint32_t kResourceDirectory = 2;  // index among the data directories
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

// Where a section's bytes lie in the file and in the loaded program.
struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

// The file bytes from address `rva` to the end of the section that holds it; they must
// lie inside the image.
Result<Block> sectionRest(const ByteSource& image, const std::vector<Section>& sections,
                          std::uint32_t rva, std::string_view what) {
    for (const Section& s : sections) {
        if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize) continue;
        const std::uint32_t into = rva - s.virtualAddress;
        const Block rest{std::uint64_t{s.rawOffset} + into, s.rawSize - into};
        if (Status st = image.checkInside(rest, what); !st) return st.error();
        return rest;
    }
    return makeError(ErrorKind::OutOfRange, std::nullopt, std::string(what),
                     "address " + std::to_string(rva) + " lies in no section");
}

// The resource directory's address and the section table, or nothing when the image
// is no PE program or has no resources.
struct PeLayout {
    std::uint32_t resourceAddress = 0;
    std::vector<Section> sections;
};

Result<std::optional<PeLayout>> readPeLayout(const ByteSource& image) {
    if (image.size() < kDosHeaderSize) return std::optional<PeLayout>();
    auto dos = readBytes(image, 0, kDosHeaderSize, "DOS header");
    if (!dos) return dos.error();
    if (dos->bytes[0] != 'M' || dos->bytes[1] != 'Z') return std::optional<PeLayout>();
    const auto peAt = dos->reader().u32At(kPeOffsetAt, "PE offset");
    if (!peAt) return peAt.error();
    auto pe = readBytes(image, *peAt, kPeHeaderSize, "PE header");
    if (!pe) return pe.error();
    if (!std::equal(pe->bytes.begin(), pe->bytes.begin() + 4, "PE\0\0"))
        return std::optional<PeLayout>();
    const auto sectionCount = pe->reader().u16At(6, "section count");
    const auto optionalSize = pe->reader().u16At(20, "optional header size");
    if (auto failed = firstError(sectionCount, optionalSize)) return *failed;
    auto optional = readBytes(image, *peAt + kPeHeaderSize, *optionalSize, "optional header");
    if (!optional) return optional.error();
    const ByteReader header = optional->reader();

    // The data directories follow the fields that differ between 32 and 64 bits.
    const auto magic = header.u16At(0, "magic");
    if (!magic) return std::optional<PeLayout>();
    std::size_t countAt = 0;
    if (*magic == kPe32)
        countAt = 92;
    else if (*magic == kPe32Plus)
        countAt = 108;
    else
        return std::optional<PeLayout>();
    const std::size_t resourceAt = countAt + 4 + kResourceDirectory * 8;
    if (*optionalSize < resourceAt + 8) return std::optional<PeLayout>();
    const auto directories = header.u32At(countAt, "data directory count");
    const auto resourceAddress = header.u32At(resourceAt, "resource directory");
    const auto resourceSize = header.u32At(resourceAt + 4, "resource directory");
    if (auto failed = firstError(directories, resourceAddress, resourceSize)) return *failed;
    if (*directories <= kResourceDirectory || *resourceAddress == 0 || *resourceSize == 0)
        return std::optional<PeLayout>();
    PeLayout layout;
    layout.resourceAddress = *resourceAddress;

    auto table = readBytes(image, *peAt + kPeHeaderSize + *optionalSize,
                           *sectionCount * kSectionSize, "section table");
    if (!table) return table.error();
    const ByteReader sections = table->reader();
    for (std::size_t at = 0; at < sections.size(); at += kSectionSize) {
        const auto virtualAddress = sections.u32At(at + 12, "section");
        const auto rawSize = sections.u32At(at + 16, "section");
        const auto rawOffset = sections.u32At(at + 20, "section");
        if (auto failed = firstError(virtualAddress, rawSize, rawOffset)) return *failed;
        layout.sections.push_back({*virtualAddress, *rawSize, *rawOffset});
    }
    return std::optional<PeLayout>(std::move(layout));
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
    auto layout = readPeLayout(image);
    if (!layout) return layout.error();
    if (!*layout) return NoVersion();
    const std::vector<Section>& sections = (*layout)->sections;

    // The tree lies in the rest of the section that holds its root.
    auto root = sectionRest(image, sections, (*layout)->resourceAddress, "resource directory");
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
