// Everything the programs read of a package, in their order: the malformed-file tests
// and the package fuzz targets run the same reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "common/result.h"

namespace glimmer::testing {

// The saver's reads: trailer and marker, directory, each picture located and copied,
// background and sound located. The first error, if any.
std::optional<Error> readWholeSaver(std::span<const std::uint8_t> file);

// The installer's reads: trailer and marker, the saver file located and copied.
std::optional<Error> readWholeSetup(std::span<const std::uint8_t> file);

}  // namespace glimmer::testing
