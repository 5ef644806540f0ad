#include "picture/picture_bytes.h"

namespace picture {

void refusePicture(const char* type, const std::string& why) {
    throw PictureError(std::string(type) + ": " + why);
}

void requireInside(FileBytes data, std::uint64_t offset, std::uint64_t size, const char* type,
                   const char* what) {
    if (offset > data.size() || size > data.size() - offset) {
        refusePicture(type,
                      std::string(what) + " at " + std::to_string(offset) + " outside the data");
    }
}

FileBytes bytesAt(FileBytes data, std::uint64_t offset, std::uint64_t size, const char* type,
                  const char* what) {
    requireInside(data, offset, size, type, what);
    return data.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

std::uint8_t u8At(FileBytes data, std::uint64_t offset, const char* type, const char* what) {
    return bytesAt(data, offset, 1, type, what)[0];
}

std::uint16_t u16At(FileBytes data, std::uint64_t offset, const char* type, const char* what) {
    const FileBytes b = bytesAt(data, offset, 2, type, what);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t u32At(FileBytes data, std::uint64_t offset, const char* type, const char* what) {
    const FileBytes b = bytesAt(data, offset, 4, type, what);
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
           std::uint32_t{b[3]} << 24;
}

std::int16_t i16At(FileBytes data, std::uint64_t offset, const char* type, const char* what) {
    return static_cast<std::int16_t>(u16At(data, offset, type, what));
}

std::int32_t i32At(FileBytes data, std::uint64_t offset, const char* type, const char* what) {
    return static_cast<std::int32_t>(u32At(data, offset, type, what));
}

}  // namespace picture
