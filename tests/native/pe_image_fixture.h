// A small Windows program image in memory for the native tests: DOS and PE headers,
// one ".rsrc" section and in it a resource tree with one version resource. The layout
// is fixed, so that tests can change any field at the offsets named below.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tests/native/package_fixtures.h"

namespace glimmer::testing {

struct PeImageRecipe {
    bool pe32Plus = true;
    std::array<std::uint16_t, 4> version = {1, 0, 0, 0};
    std::uint32_t resourceType = 16;  // RT_VERSION
};

// Where the fields lie in the 64-bit image (the optional header is 16 bytes shorter in
// the 32-bit one, so the section table lies earlier there; the section is the same).
namespace pe {
inline constexpr std::size_t kPeAt = 64;                   // "PE\0\0"
inline constexpr std::size_t kSectionCountAt = kPeAt + 6;  // 16 bits
inline constexpr std::size_t kOptionalAt = kPeAt + 24;
inline constexpr std::size_t kDirectoryCountAt = kOptionalAt + 108;
inline constexpr std::size_t kResourceAddressAt = kOptionalAt + 112 + 2 * 8;
inline constexpr std::size_t kSecurityAddressAt = kOptionalAt + 112 + 4 * 8;  // offset, size
inline constexpr std::size_t kSectionAt = kOptionalAt + 240;
inline constexpr std::size_t kSectionRawSizeAt = kSectionAt + 16;
inline constexpr std::size_t kSectionRawOffsetAt = kSectionAt + 20;
inline constexpr std::uint32_t kSectionAddress = 0x1000;
inline constexpr std::size_t kTreeAt = 0x200;  // the section's bytes, 0x200 of them
inline constexpr std::size_t kRootCountAt = kTreeAt + 14;
inline constexpr std::size_t kTypeEntryAt = kTreeAt + 16;         // id, offset
inline constexpr std::size_t kNameEntryAt = kTreeAt + 0x18 + 16;  // id, offset
inline constexpr std::size_t kLanguageEntryAt = kTreeAt + 0x30 + 16;
inline constexpr std::size_t kDataEntryAt = kTreeAt + 0x48;  // address, size
inline constexpr std::size_t kVersionAt = kTreeAt + 0x58;    // VS_VERSIONINFO
inline constexpr std::size_t kVersionSize = 92;
inline constexpr std::size_t kSignatureAt = kVersionAt + 40;
inline constexpr std::size_t kImageSize = 0x400;
}  // namespace pe

inline void putU16At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::vector<std::uint8_t> buildPeImage(const PeImageRecipe& recipe = {}) {
    using namespace pe;
    std::vector<std::uint8_t> b(kImageSize);
    auto u32 = [&](std::size_t at, std::uint32_t v) { putU32At(b, at, v); };
    b[0] = 'M';
    b[1] = 'Z';
    u32(0x3C, kPeAt);
    std::copy_n("PE\0\0", 4, &b[kPeAt]);
    const std::size_t shorter = recipe.pe32Plus ? 0 : 16;
    putU16At(b, kPeAt + 4, recipe.pe32Plus ? 0x8664 : 0x14C);
    putU16At(b, kSectionCountAt, 1);
    putU16At(b, kPeAt + 20, static_cast<std::uint16_t>(240 - shorter));
    putU16At(b, kOptionalAt, recipe.pe32Plus ? 0x20B : 0x10B);
    u32(kDirectoryCountAt - shorter, 16);
    u32(kResourceAddressAt - shorter, kSectionAddress);
    u32(kResourceAddressAt - shorter + 4, kVersionAt - kTreeAt + kVersionSize);
    const std::size_t section = kSectionAt - shorter;
    std::copy_n(".rsrc", 5, &b[section]);
    u32(section + 8, 0x200);
    u32(section + 12, kSectionAddress);
    u32(section + 16, 0x200);
    u32(section + 20, kTreeAt);

    // Type, name and language directories of one entry each, then the data entry.
    const std::uint32_t subdirectory = 0x80000000u;
    putU16At(b, kRootCountAt, 1);
    u32(kTypeEntryAt, recipe.resourceType);
    u32(kTypeEntryAt + 4, subdirectory | 0x18);
    putU16At(b, kTreeAt + 0x18 + 14, 1);
    u32(kNameEntryAt, 1);
    u32(kNameEntryAt + 4, subdirectory | 0x30);
    putU16At(b, kTreeAt + 0x30 + 14, 1);
    u32(kLanguageEntryAt, 0x409);
    u32(kLanguageEntryAt + 4, 0x48);
    u32(kDataEntryAt, kSectionAddress + (kVersionAt - kTreeAt));
    u32(kDataEntryAt + 4, kVersionSize);

    putU16At(b, kVersionAt, kVersionSize);
    putU16At(b, kVersionAt + 2, 52);
    constexpr std::u16string_view key = u"VS_VERSION_INFO";
    for (std::size_t i = 0; i < key.size(); ++i)
        putU16At(b, kVersionAt + 6 + 2 * i, static_cast<std::uint16_t>(key[i]));
    u32(kSignatureAt, 0xFEEF04BD);
    u32(kSignatureAt + 4, 0x10000);
    u32(kSignatureAt + 8, std::uint32_t{recipe.version[0]} << 16 | recipe.version[1]);
    u32(kSignatureAt + 12, std::uint32_t{recipe.version[2]} << 16 | recipe.version[3]);
    return b;
}

}  // namespace glimmer::testing
