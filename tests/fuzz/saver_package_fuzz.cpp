// The saver package reader in the order the saver reads: trailer and marker, directory,
// each block located and copied.
#include <cstddef>
#include <cstdint>

#include "tests/native/whole_package_reads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)glimmer::testing::readWholeSaver({data, size});
    return 0;
}
