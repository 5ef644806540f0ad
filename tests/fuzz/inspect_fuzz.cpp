// `glimmerpack inspect` on any bytes: every field and block reported, every fault found,
// as a saver or an installer file, whichever the bytes look like.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "tools/glimmerpack/commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const glimmer::MemorySource source({data, size});
    std::ostringstream out, err;
    glimmerpack::inspectPackage(source, out, err);
    return 0;
}
