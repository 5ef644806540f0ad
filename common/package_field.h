// A fixed record of a package (a trailer, a directory entry) described once as a
// table of fields. The same table decodes, encodes, sizes the record and names each
// field in `inspect`'s report, so the layout cannot drift between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/byte_order.h"
#include "common/result.h"
#include "common/text_field.h"

namespace glimmer {

enum class FieldKind {
    Count,     // signed 32-bit integer, refused negative when written
    Colour,    // unsigned 32-bit 0x00BBGGRR
    Flag,      // one byte, on for anything but 0
    Bit,       // one bit of a byte whose other bits are reserved (written 0, never read)
    Text,      // ANSI bytes padded with NUL
    Reserved,  // bytes written as 0 and ignored when read
};

// One field of `Record`: where it lies, how wide it is, its name and its member.
template <class Record>
struct PackageField {
    std::size_t at = 0;
    std::size_t width = 0;
    const char* name = "";
    FieldKind kind = FieldKind::Reserved;
    std::int32_t Record::*count = nullptr;
    std::uint32_t Record::*colour = nullptr;
    bool Record::*flag = nullptr;
    std::string Record::*text = nullptr;
    // Text: the longest text stored; one less than the width where a NUL must follow.
    std::size_t capacity = 0;
    // Bit: the one bit of the byte that holds the flag.
    std::uint8_t mask = 0;
};

template <class Record>
constexpr PackageField<Record> countField(std::size_t at, const char* name,
                                          std::int32_t Record::*member) {
    return {at, 4, name, FieldKind::Count, member};
}

template <class Record>
constexpr PackageField<Record> colourField(std::size_t at, const char* name,
                                           std::uint32_t Record::*member) {
    return {at, 4, name, FieldKind::Colour, nullptr, member};
}

template <class Record>
constexpr PackageField<Record> flagField(std::size_t at, const char* name, bool Record::*member) {
    return {at, 1, name, FieldKind::Flag, nullptr, nullptr, member};
}

template <class Record>
constexpr PackageField<Record> textField(std::size_t at, std::size_t width, const char* name,
                                         std::string Record::*member, std::size_t capacity) {
    return {at, width, name, FieldKind::Text, nullptr, nullptr, nullptr, member, capacity};
}

// A flag in a byte that was reserved: readers that predate it never read the byte, and
// the writers before it wrote 0, so the flag is off in every older file.
template <class Record>
constexpr PackageField<Record> bitField(std::size_t at, unsigned bit, const char* name,
                                        bool Record::*member) {
    return {.at = at,
            .width = 1,
            .name = name,
            .kind = FieldKind::Bit,
            .flag = member,
            .mask = static_cast<std::uint8_t>(1u << bit)};
}

template <class Record>
constexpr PackageField<Record> reservedField(std::size_t at, std::size_t width, const char* name) {
    return {at, width, name, FieldKind::Reserved};
}

// The record's size: the end of its last field. Zero when a field does not start
// where the one before it ends, so that a typed offset that leaves a gap or an
// overlap fails the size check at compile time.
template <class Record, std::size_t N>
constexpr std::size_t recordSize(const PackageField<Record> (&fields)[N]) {
    std::size_t end = 0;
    for (const PackageField<Record>& field : fields) {
        if (field.at != end) return 0;
        end += field.width;
    }
    return end;
}

// The field of a table by name, for the offsets that errors and checks point at.
template <class Record, std::size_t N>
constexpr const PackageField<Record>& fieldNamed(const PackageField<Record> (&fields)[N],
                                                 std::string_view name) {
    for (const PackageField<Record>& field : fields)
        if (name == field.name) return field;
    throw "no such field";  // only ever evaluated at compile time
}

template <class Record, std::size_t N>
Record decodeFields(const PackageField<Record> (&fields)[N], std::span<const std::uint8_t> bytes) {
    Record record;
    for (const PackageField<Record>& field : fields) {
        const std::uint8_t* p = bytes.data() + field.at;
        switch (field.kind) {
            case FieldKind::Count:
                record.*field.count = static_cast<std::int32_t>(getU32le(p));
                break;
            case FieldKind::Colour:
                record.*field.colour = getU32le(p);
                break;
            case FieldKind::Flag:
                record.*field.flag = *p != 0;
                break;
            case FieldKind::Bit:
                record.*field.flag = (*p & field.mask) != 0;
                break;
            case FieldKind::Text:
                record.*field.text = getText(bytes.subspan(field.at, field.width));
                break;
            case FieldKind::Reserved:
                break;
        }
    }
    return record;
}

// Refuses a negative count and a text that does not fit; reserved bytes and text
// padding stay 0. `bytes` arrive zeroed.
template <class Record, std::size_t N>
Status encodeFields(const PackageField<Record> (&fields)[N], const Record& record,
                    std::span<std::uint8_t> bytes) {
    for (const PackageField<Record>& field : fields) {
        std::uint8_t* p = bytes.data() + field.at;
        switch (field.kind) {
            case FieldKind::Count: {
                const std::int32_t value = record.*field.count;
                if (value < 0)
                    return makeError(ErrorKind::Negative, field.at, field.name,
                                     std::to_string(value));
                putU32le(p, static_cast<std::uint32_t>(value));
                break;
            }
            case FieldKind::Colour:
                putU32le(p, record.*field.colour);
                break;
            case FieldKind::Flag:
                *p = record.*field.flag ? 1 : 0;
                break;
            case FieldKind::Bit:
                *p = record.*field.flag ? field.mask : 0;
                break;
            case FieldKind::Text:
                if (Status s = putTextField(bytes.subspan(field.at, field.width), field.capacity,
                                            field.at, field.name, record.*field.text);
                    !s)
                    return s;
                break;
            case FieldKind::Reserved:
                break;
        }
    }
    return {};
}

}  // namespace glimmer
