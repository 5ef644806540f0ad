#include "common/program_version.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "common/byte_order.h"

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

std::uint16_t u16At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return getU16le(&bytes[at]);
}

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return getU32le(&bytes[at]);
}

Result<Bytes> readBytes(const ByteSource& source, std::uint64_t offset, std::uint64_t size,
                        std::string_view what) {
    return readBlock(source, Block{offset, size}, what);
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
    if ((*dos)[0] != 'M' || (*dos)[1] != 'Z') return std::optional<PeLayout>();
    const std::uint64_t peAt = u32At(*dos, kPeOffsetAt);
    auto pe = readBytes(image, peAt, kPeHeaderSize, "PE header");
    if (!pe) return pe.error();
    if (!std::equal(pe->begin(), pe->begin() + 4, "PE\0\0")) return std::optional<PeLayout>();
    const std::uint16_t sectionCount = u16At(*pe, 6);
    const std::uint16_t optionalSize = u16At(*pe, 20);
    auto optional = readBytes(image, peAt + kPeHeaderSize, optionalSize, "optional header");
    if (!optional) return optional.error();

    // The data directories follow the fields that differ between 32 and 64 bits.
    std::size_t countAt = 0;
    if (optionalSize >= 2 && u16At(*optional, 0) == kPe32)
        countAt = 92;
    else if (optionalSize >= 2 && u16At(*optional, 0) == kPe32Plus)
        countAt = 108;
    else
        return std::optional<PeLayout>();
    const std::size_t resourceAt = countAt + 4 + kResourceDirectory * 8;
    if (optionalSize < resourceAt + 8 || u32At(*optional, countAt) <= kResourceDirectory)
        return std::optional<PeLayout>();
    PeLayout layout;
    layout.resourceAddress = u32At(*optional, resourceAt);
    if (layout.resourceAddress == 0 || u32At(*optional, resourceAt + 4) == 0)
        return std::optional<PeLayout>();

    auto table = readBytes(image, peAt + kPeHeaderSize + optionalSize, sectionCount * kSectionSize,
                           "section table");
    if (!table) return table.error();
    for (std::size_t at = 0; at < table->size(); at += kSectionSize)
        layout.sections.push_back(
            {u32At(*table, at + 12), u32At(*table, at + 16), u32At(*table, at + 20)});
    return std::optional<PeLayout>(std::move(layout));
}

// One level of the resource tree at `at` (relative to the tree): the OffsetToData of
// the entry with the numeric `id`, or of the first entry when no id is given.
Result<std::optional<std::uint32_t>> findEntry(const ByteSource& tree, std::uint64_t at,
                                               std::optional<std::uint32_t> id) {
    auto header = readBytes(tree, at, kDirectoryHeaderSize, "resource directory");
    if (!header) return header.error();
    const std::uint64_t count = std::uint64_t{u16At(*header, 12)} + u16At(*header, 14);
    auto entries = readBytes(tree, at + kDirectoryHeaderSize, count * kDirectoryEntrySize,
                             "resource directory entries");
    if (!entries) return entries.error();
    for (std::size_t e = 0; e < entries->size(); e += kDirectoryEntrySize) {
        const std::uint32_t name = u32At(*entries, e);
        if (!id || ((name & kHighBit) == 0 && name == *id))
            return std::optional<std::uint32_t>(u32At(*entries, e + 4));
    }
    return std::optional<std::uint32_t>();
}

// The fixed file information at the start of a VS_VERSIONINFO block, when it is there.
NoVersion fixedFileVersion(std::span<const std::uint8_t> block) {
    if (block.size() < kFixedInfoAt + kFixedInfoSize || u16At(block, 2) < kFixedInfoSize) return {};
    for (std::size_t i = 0; i <= kVersionKey.size(); ++i) {
        const char16_t c = i < kVersionKey.size() ? kVersionKey[i] : u'\0';
        if (u16At(block, kVersionKeyAt + 2 * i) != c) return {};
    }
    const auto fixed = block.subspan(kFixedInfoAt, kFixedInfoSize);
    if (u32At(fixed, 0) != kFixedInfoSignature) return {};
    const std::uint32_t high = u32At(fixed, 8);  // dwFileVersionMS
    const std::uint32_t low = u32At(fixed, 12);  // dwFileVersionLS
    return ProgramVersion{{static_cast<std::uint16_t>(high >> 16), static_cast<std::uint16_t>(high),
                           static_cast<std::uint16_t>(low >> 16), static_cast<std::uint16_t>(low)}};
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
    const std::uint32_t size = u32At(*data, 4);
    auto rest = sectionRest(image, sections, u32At(*data, 0), "version resource");
    if (!rest) return rest.error();
    if (size > rest->size)
        return makeError(ErrorKind::OutOfRange, rest->offset, "version resource",
                         std::to_string(size) + " bytes pass the end of their section");
    // Only the fixed part is read, however large the block says it is.
    auto block =
        readBytes(image, rest->offset, std::min<std::uint64_t>(size, kFixedInfoAt + kFixedInfoSize),
                  "version resource");
    if (!block) return block.error();
    return fixedFileVersion(*block);
}

}  // namespace glimmer
