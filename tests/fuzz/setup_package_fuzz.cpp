// The installer package reader: trailer and marker, the saver file located and copied.
#include <cstddef>
#include <cstdint>

#include "tests/native/whole_package_reads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)glimmer::testing::readWholeSetup({data, size});
    return 0;
}
