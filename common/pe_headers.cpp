/*
 * Walks from the DOS header to the PE header, the optional header and the section table, each
 * located by values read from the ones before. A failed signature or magic test gives an empty
 * result, whereas a block that cannot be read gives an error. The fields are picked out of blocks
 * already read, and the result is returned only when the whole walk succeeds.
 */
#include "common/pe_headers.h"

#include <algorithm>
#include <string_view>

#include "common/byte_reader.h"

namespace glimmer {
namespace {

constexpr std::uint64_t kDosHeaderSize = 64;
constexpr std::uint64_t kPeOffsetAt = 0x3C;
constexpr std::uint64_t kPeHeaderSize = 24;  // "PE\0\0" and the COFF file header
constexpr std::uint64_t kSectionSize = 40;
constexpr std::uint64_t kChecksumAt = 64;  // in the optional header, 32 and 64 bits alike
constexpr std::uint16_t kPe32 = 0x10B;
constexpr std::uint16_t kPe32Plus = 0x20B;

using NoHeaders = std::optional<PeHeaders>;

Result<std::vector<std::uint8_t>> readAt(const ByteSource& image, std::uint64_t offset,
                                         std::uint64_t size, const char* what) {
    return readBlock(image, Block{offset, size}, what);
}

}  // namespace

Result<std::optional<PeHeaders>> readPeHeaders(const ByteSource& image) {
    if (image.size() < kDosHeaderSize) return NoHeaders();
    auto dos = readAt(image, 0, kDosHeaderSize, "DOS header");
    if (!dos) return dos.error();
    if ((*dos)[0] != 'M' || (*dos)[1] != 'Z') return NoHeaders();
    const auto peAt =
        ByteReader(*dos, ErrorKind::TooShort, "DOS header").u32At(kPeOffsetAt, "PE offset");
    if (!peAt) return peAt.error();
    auto pe = readAt(image, *peAt, kPeHeaderSize, "PE header");
    if (!pe) return pe.error();
    if (!std::equal(pe->begin(), pe->begin() + 4, "PE\0\0")) return NoHeaders();
    const ByteReader coff(*pe, ErrorKind::TooShort, "PE header", *peAt);
    // Offsets here count from the PE signature, so 6 and 20 are bytes 2 and 16 of the COFF file
    // header.
    const auto sectionCount = coff.u16At(6, "section count");
    const auto optionalSize = coff.u16At(20, "optional header size");
    if (auto failed = firstError(sectionCount, optionalSize)) return *failed;
    const std::uint64_t optionalAt = *peAt + kPeHeaderSize;
    auto optional = readAt(image, optionalAt, *optionalSize, "optional header");
    if (!optional) return optional.error();
    const ByteReader header(*optional, ErrorKind::TooShort, "optional header", optionalAt);

    // The data directory follows the fields that differ between 32 and 64 bits.
    const auto magic = header.u16At(0, "magic");
    // An optional header too short to hold its magic means no PE program, not an error.
    if (!magic) return NoHeaders();
    std::uint64_t countAt = 0;
    // The count lies 16 bytes further on in the 64-bit form, because its four stack and heap sizes
    // take eight bytes each instead of four.
    if (*magic == kPe32)
        countAt = 92;
    else if (*magic == kPe32Plus)
        countAt = 108;
    else
        return NoHeaders();
    PeHeaders headers;
    // Both positions follow from the layout alone and are set even when the optional header is too
    // short to reach them.
    headers.checksumOffset = optionalAt + kChecksumAt;
    headers.directoryOffset = optionalAt + countAt + 4;
    // A header that ends before the directory count is still accepted, with `directories` left
    // empty.
    if (header.size() >= countAt + 4) {
        const auto stated = header.u32At(countAt, "data directory count");
        if (!stated) return stated.error();
        // Limits the stated count to the whole entries present: a 32-bit optional header of 224
        // bytes holds (224 - 96) / 8 = 16, so a stated 1000 becomes 16.
        const std::uint64_t held = (header.size() - countAt - 4) / kDataDirectoryEntrySize;
        const std::uint64_t count = std::min<std::uint64_t>(*stated, held);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t at = countAt + 4 + i * kDataDirectoryEntrySize;
            const auto address = header.u32At(at, "data directory");
            const auto size = header.u32At(at + 4, "data directory");
            if (auto failed = firstError(address, size)) return *failed;
            headers.directories.push_back({*address, *size});
        }
    }

    // The table starts where the stated optional header size ends, even when that header holds
    // more than the directories.
    auto table =
        readAt(image, optionalAt + *optionalSize, *sectionCount * kSectionSize, "section table");
    if (!table) return table.error();
    const ByteReader sections(*table, ErrorKind::TooShort, "section table",
                              optionalAt + *optionalSize);
    for (std::uint64_t at = 0; at < sections.size(); at += kSectionSize) {
        const auto virtualAddress = sections.u32At(at + 12, "section");
        const auto rawSize = sections.u32At(at + 16, "section");
        const auto rawOffset = sections.u32At(at + 20, "section");
        if (auto failed = firstError(virtualAddress, rawSize, rawOffset)) return *failed;
        headers.sections.push_back({*virtualAddress, *rawSize, *rawOffset});
    }
    return NoHeaders(std::move(headers));
}

}  // namespace glimmer
