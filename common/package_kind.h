// Telling a saver file from an installer file by its bytes alone.
#pragma once

#include "common/byte_source.h"

namespace glimmer {

enum class PackageKind { Saver, Installer };

// An installer's package ends with its own marker and, one installer tail earlier,
// the inner saver's (or its certificate table). A saver's description can hold the
// marker text at that place too, so a file that reads cleanly as a saver is taken for
// one; so is anything that is neither.
PackageKind packageKind(const ByteSource& file);

}  // namespace glimmer
