// What the picture-change benchmarks measure against: libjpeg-turbo alone decoding a file
// whole into an output buffer reused from run to run, the decoder's own cost.
#pragma once

#include <filesystem>

#include "tools/media/bytes.h"

namespace bench {

// The file read and decoded whole, default settings, into `pixels`, which keeps its
// memory from run to run.
void decodeAlone(const std::filesystem::path& path, media::Bytes& pixels);

// The CPU time of the calling thread, user and kernel, in milliseconds.
double threadCpuMs();

}  // namespace bench
