/*
 * Finds a package's end by testing for the marker at the end of the file first, and turns to the
 * PE headers only when it is missing there. A certificate table named by those headers must reach
 * exactly to the file's end, and the marker is then tested again just before it. A failed read
 * during either marker test is passed on, while headers that cannot be read count as a missing
 * marker. Reading the trailer counts back from the end found this way.
 */
#include "common/package_end.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/certificate_table.h"
#include "common/package_marker.h"

namespace glimmer {
namespace {

Error notAPackage(std::optional<std::uint64_t> at, const char* what, std::string detail = {}) {
    return makeError(ErrorKind::NotAPackage, at, what, std::move(detail));
}

// Needs an `end` of at least kMarkerSize, or the subtraction wraps round; both callers test that
// first.
Result<bool> markerEndsAt(const ByteSource& file, std::uint64_t end) {
    std::array<std::uint8_t, kMarkerSize> marker{};
    if (Status s = file.read(end - kMarkerSize, marker, "marker"); !s) return s.error();
    return isPackageMarker(marker);
}

// The package's end before a certificate table that ends the file: the marker, then
// only zero bytes up to the table.
Result<std::uint64_t> endBefore(const ByteSource& file, Block table) {
    const std::uint64_t size = file.size();
    const std::string where =
        std::to_string(table.size) + " bytes at " + std::to_string(table.offset);
    if (table.size == 0) return notAPackage(table.offset, "certificate table", "0 bytes");
    // The offset is tested first so that the subtraction cannot wrap, and the sum of offset and
    // size below cannot overflow once both tests pass.
    if (table.offset > size || table.size > size - table.offset)
        return notAPackage(
            table.offset, "certificate table",
            where + " pass the end of the file of " + std::to_string(size) + " bytes");
    if (table.offset + table.size != size)
        return notAPackage(
            table.offset, "certificate table",
            where + " end before the end of the file of " + std::to_string(size) + " bytes");
    std::array<std::uint8_t, kMaxCertificatePadding> before{};
    const std::uint64_t span = std::min<std::uint64_t>(table.offset, before.size());
    if (Status s = file.read(table.offset - span, std::span(before).first(span), "padding"); !s)
        return s.error();
    // Counts back from the table and stops at a nonzero byte. With the table at 1008 and a marker
    // ending at 1003, five zeros are counted and `end` is 1003.
    std::uint64_t padding = 0;
    while (padding < span && before[span - 1 - padding] == 0) ++padding;
    const std::uint64_t end = table.offset - padding;
    if (end >= kMarkerSize) {
        auto marked = markerEndsAt(file, end);
        if (!marked) return marked.error();
        if (*marked) return end;
    }
    return notAPackage(
        end >= kMarkerSize ? std::optional<std::uint64_t>(end - kMarkerSize) : std::nullopt,
        "marker", "none before the certificate table at " + std::to_string(table.offset));
}

}  // namespace

Result<std::uint64_t> findPackageEnd(const ByteSource& file) {
    const std::uint64_t size = file.size();
    if (size < kMarkerSize)
        return notAPackage(std::nullopt, "marker", "file shorter than the marker");
    auto marked = markerEndsAt(file, size);
    if (!marked) return marked.error();
    if (*marked) return size;
    const Error unmarked = notAPackage(size - kMarkerSize, "marker");
    // A program whose headers cannot be read is as damaged as one without a marker.
    auto table = certificateTableOf(file);
    if (!table || !*table) return unmarked;
    return endBefore(file, **table);
}

Result<std::uint64_t> readPackageTail(const ByteSource& file, std::span<std::uint8_t> trailer,
                                      const char* what) {
    auto end = findPackageEnd(file);
    if (!end) return end.error();
    const std::uint64_t tail = trailer.size() + kMarkerSize;
    // Tested before subtracting, since `*end - tail` would wrap: a 16-byte trailer needs a package
    // of at least 26 bytes.
    if (*end < tail)
        return makeError(ErrorKind::TooShort, std::nullopt, what,
                         "package of " + std::to_string(*end) + " bytes");
    if (Status s = file.read(*end - tail, trailer, what); !s) return s.error();
    return *end;
}

}  // namespace glimmer
