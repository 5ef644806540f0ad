/*
 * Turns offsets into checked reads of a byte span. Each read first passes through the same range
 * check, and only then are the bytes touched. A failed check becomes an error built in one place,
 * where the reader's base is added to the local offset. Readers cut from a larger one carry the
 * kind and context along with an advanced base, so nested parts still report positions in the
 * whole file.
 */
#include "common/byte_reader.h"

#include "common/byte_order.h"

namespace glimmer {

Error ByteReader::refuse(std::uint64_t offset, std::string_view what, std::string detail) const {
    std::string context =
        context_.empty() ? std::string(what) : std::string(context_) + ": " + std::string(what);
    return makeError(kind_, base_ + offset, std::move(context), std::move(detail));
}

Status ByteReader::require(std::uint64_t offset, std::uint64_t size, std::string_view what) const {
    // The offset is tested first, so the subtraction cannot wrap below zero. With 10 bytes, offset
    // 8 and size 4, only 2 are left, and the refusal says "4 bytes wanted, 2 there".
    if (offset > bytes_.size() || size > bytes_.size() - offset) {
        const std::uint64_t left = offset > bytes_.size() ? 0 : bytes_.size() - offset;
        return refuse(offset, what,
                      std::to_string(size) + " bytes wanted, " + std::to_string(left) + " there");
    }
    return {};
}

Result<ByteReader> ByteReader::part(std::uint64_t offset, std::uint64_t size,
                                    std::string_view what) const {
    if (Status inside = require(offset, size, what); !inside) return inside.error();
    // The view shares the parent's bytes without copying them, so they must outlive the part too.
    return ByteReader(
        bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size)), kind_,
        context_, base_ + offset);
}

Result<ByteReader> ByteReader::from(std::uint64_t offset, std::string_view what) const {
    // Checked before the subtraction below, which would wrap for an offset past the end. An offset
    // equal to the size passes and gives an empty reader.
    if (Status inside = require(offset, 0, what); !inside) return inside.error();
    return part(offset, bytes_.size() - offset, what);
}

Result<std::uint8_t> ByteReader::u8At(std::uint64_t offset, std::string_view what) const {
    if (Status inside = require(offset, 1, what); !inside) return inside.error();
    return bytes_[static_cast<std::size_t>(offset)];
}

Result<std::uint16_t> ByteReader::u16At(std::uint64_t offset, std::string_view what) const {
    if (Status inside = require(offset, 2, what); !inside) return inside.error();
    return getU16le(bytes_.data() + offset);
}

Result<std::uint32_t> ByteReader::u32At(std::uint64_t offset, std::string_view what) const {
    if (Status inside = require(offset, 4, what); !inside) return inside.error();
    return getU32le(bytes_.data() + offset);
}

Result<std::int16_t> ByteReader::i16At(std::uint64_t offset, std::string_view what) const {
    auto value = u16At(offset, what);
    if (!value) return value.error();
    // The same 16 bits read as signed: 0xFFFE becomes -2.
    return static_cast<std::int16_t>(*value);
}

Result<std::int32_t> ByteReader::i32At(std::uint64_t offset, std::string_view what) const {
    auto value = u32At(offset, what);
    if (!value) return value.error();
    return static_cast<std::int32_t>(*value);
}

}  // namespace glimmer
