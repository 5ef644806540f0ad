/*
 * Finds a PE file's certificate table through its security directory and lists the entries in it.
 * An absent directory is an empty optional, not an error. The block found is not yet compared with
 * the file's size; readCertificateEntries does that before its first read.
 */
#include "common/certificate_table.h"

#include <array>
#include <string>

#include "common/byte_reader.h"
#include "common/pe_headers.h"

namespace glimmer {
namespace {

constexpr std::uint64_t kEntryHeaderSize = 8;  // dwLength, wRevision, wCertificateType
constexpr std::uint64_t kEntryAlignment = 8;

}  // namespace

Result<std::optional<Block>> certificateTableOf(const ByteSource& file) {
    auto headers = readPeHeaders(file);
    if (!headers) return headers.error();
    if (!*headers) return std::optional<Block>();
    const DataDirectory security = (*headers)->directory(kSecurityDirectory);
    if (!security.present()) return std::optional<Block>();
    // This directory's address is a plain file offset, unlike those of the other PE directories,
    // so it needs no mapping through the sections.
    return std::optional<Block>(Block{security.address, security.size});
}

Result<std::vector<CertificateEntry>> readCertificateEntries(const ByteSource& file, Block table) {
    if (Status s = file.checkInside(table, "certificate table"); !s) return s.error();
    std::vector<CertificateEntry> entries;
    const std::uint64_t end = table.offset + table.size;
    for (std::uint64_t at = table.offset; at < end;) {
        std::array<std::uint8_t, kEntryHeaderSize> raw{};
        if (end - at < raw.size())
            return makeError(ErrorKind::OutOfRange, at, "certificate",
                             std::to_string(end - at) + " bytes left for an 8-byte header");
        if (Status s = file.read(at, raw, "certificate"); !s) return s.error();
        const ByteReader header(raw, ErrorKind::TooShort, "certificate", at);
        const auto length = header.u32At(0, "length");
        const auto revision = header.u16At(4, "revision");
        const auto type = header.u16At(6, "type");
        if (auto failed = firstError(length, revision, type)) return *failed;
        // The length includes the 8-byte header. A smaller one is refused, since a length of 0
        // would keep the loop at the same entry forever.
        if (*length < kEntryHeaderSize || *length > end - at)
            return makeError(ErrorKind::OutOfRange, at, "certificate",
                             "length " + std::to_string(*length) + " with " +
                                 std::to_string(end - at) + " bytes left in the table");
        entries.push_back({at, *length, *revision, *type});
        // Entries start at multiples of 8 from the table's start: a length of 13 advances by 16.
        // If the last entry lacks its padding, `at` passes `end` and the loop simply stops.
        const std::uint64_t padded =
            (std::uint64_t{*length} + kEntryAlignment - 1) / kEntryAlignment * kEntryAlignment;
        at += padded;
    }
    return entries;
}

}  // namespace glimmer
