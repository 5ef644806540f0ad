// Bytes of a generated file and the little-endian writes its headers are made of.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace media {

using Bytes = std::vector<std::uint8_t>;

inline void put8(Bytes& out, std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); }

inline void put16(Bytes& out, std::uint32_t v) {
    put8(out, v);
    put8(out, v >> 8);
}

inline void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

inline void putTag(Bytes& out, std::string_view tag) {
    for (char c : tag) put8(out, static_cast<std::uint8_t>(c));
}

}  // namespace media
