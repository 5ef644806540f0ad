// The JPEG marker codes looked at here: the byte after 0xFF that names a marker.
#pragma once

#include <cstdint>

namespace picture::jpeg_marker {

inline constexpr std::uint8_t kStartOfImage = 0xD8;
inline constexpr std::uint8_t kEndOfImage = 0xD9;
inline constexpr std::uint8_t kStartOfScan = 0xDA;
inline constexpr std::uint8_t kComment = 0xFE;
inline constexpr std::uint8_t kApp0 = 0xE0;
inline constexpr std::uint8_t kApp15 = 0xEF;
// Only ever stuffed after 0xFF inside scan data, never a marker.
inline constexpr std::uint8_t kStuffed = 0x00;
inline constexpr std::uint8_t kFill = 0xFF;

// A restart marker: 0xD0 to 0xD7, in step with the scan data's restart interval.
constexpr bool isRestart(std::uint8_t code) { return code >= 0xD0 && code <= 0xD7; }

// Markers that stand alone, with no length field and no payload: the restarts and TEM.
constexpr bool isStandalone(std::uint8_t code) { return code == 0x01 || isRestart(code); }

// A frame header (start of frame), which gives the size and the components: 0xC0 to 0xCF
// but for the Huffman tables (0xC4), the reserved JPG (0xC8) and the arithmetic
// conditioning (0xCC).
constexpr bool isStartOfFrame(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

}  // namespace picture::jpeg_marker
