// The program version reader on any bytes: headers, section table, resource tree and
// version block as hostile as they come.
#include <cstddef>
#include <cstdint>

#include "common/program_version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const glimmer::MemorySource image({data, size});
    (void)glimmer::readProgramVersion(image);
    return 0;
}
