// The certificate table that signing appends to a Windows program: where the security
// directory says it lies, and the WIN_CERTIFICATE entries in it. Nothing here judges a
// signature; that is the system's work.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/byte_source.h"
#include "common/result.h"

namespace glimmer {

// The table as the security directory places it: nothing when `file` is no PE program
// or has no security directory. The range is as stored and not checked against the file.
Result<std::optional<Block>> certificateTableOf(const ByteSource& file);

// One WIN_CERTIFICATE: its header, and where it lies.
struct CertificateEntry {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;  // header included
    std::uint16_t revision = 0;
    std::uint16_t type = 0;
};

// The entries of a table that lies inside `file`, each starting on an 8-byte boundary
// after the one before. An entry shorter than its header or longer than the table
// rest is an error.
Result<std::vector<CertificateEntry>> readCertificateEntries(const ByteSource& file, Block table);

}  // namespace glimmer
