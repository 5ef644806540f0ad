// Bytes held in memory, read by explicit offset in little-endian: the one bounds-checked
// reader of the formats. Offsets and sizes are 64-bit, so no sum of stored values wraps;
// a read outside the bytes is refused as an Error that carries its offset in the whole
// file, and nothing is read past the end.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/result.h"

namespace glimmer {

class ByteReader {
  public:
    // `context` names the bytes ("bitmap") and must outlive the reader; a refusal's
    // context is "<context>: <what>", or just what was read when it is empty. Every
    // refusal has `kind`; `base` is where the bytes start in the file.
    ByteReader(std::span<const std::uint8_t> bytes, ErrorKind kind, std::string_view context = {},
               std::uint64_t base = 0)
        : bytes_(bytes), kind_(kind), context_(context), base_(base) {}

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::uint64_t size() const { return bytes_.size(); }
    // Where these bytes start in the file.
    std::uint64_t base() const { return base_; }

    // A refusal of this reader's kind at `offset` of these bytes.
    Error refuse(std::uint64_t offset, std::string_view what, std::string detail = {}) const;

    // Refused unless [offset, offset + size) lies within the bytes.
    Status require(std::uint64_t offset, std::uint64_t size, std::string_view what) const;
    // Those bytes as a reader of their own, its offsets counted from `offset`.
    Result<ByteReader> part(std::uint64_t offset, std::uint64_t size, std::string_view what) const;
    // The bytes from `offset` to the end.
    Result<ByteReader> from(std::uint64_t offset, std::string_view what) const;

    Result<std::uint8_t> u8At(std::uint64_t offset, std::string_view what) const;
    Result<std::uint16_t> u16At(std::uint64_t offset, std::string_view what) const;
    Result<std::uint32_t> u32At(std::uint64_t offset, std::string_view what) const;
    Result<std::int16_t> i16At(std::uint64_t offset, std::string_view what) const;
    Result<std::int32_t> i32At(std::uint64_t offset, std::string_view what) const;

  private:
    std::span<const std::uint8_t> bytes_;
    ErrorKind kind_;
    std::string_view context_;
    std::uint64_t base_;
};

// The first failure among reads made together: a header's fields are read, then checked
// at once.
template <class... T>
std::optional<Error> firstError(const Result<T>&... results) {
    std::optional<Error> first;
    ((first || results.ok() || (first = results.error(), true)), ...);
    return first;
}

}  // namespace glimmer
