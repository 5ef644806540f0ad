/*
 * Runs a package held in memory through the reading calls one after another and returns the first
 * error, or nothing if all succeed. The header is read first because the later calls work from it.
 * Copied bytes go to a sink that is thrown away, since only the outcome counts.
 */
#include "tests/native/whole_package_reads.h"

#include "common/saver_package.h"
#include "common/setup_package.h"

namespace glimmer::testing {

std::optional<Error> readWholeSaver(std::span<const std::uint8_t> file) {
    MemorySource source(file);
    auto header = readSaverHeader(source);
    if (!header) return header.error();
    auto dir = readSaverDirectory(source, *header, EmptyShow::Refused);
    if (!dir) return dir.error();
    for (std::size_t i = 0; i < dir->size(); ++i) {
        auto block = locatePicture(*header, (*dir)[i], i);
        if (!block) return block.error();
        MemorySink sink;
        if (Status s = copyRange(source, *block, sink, "picture"); !s) return s.error();
    }
    // Only the positions are checked here; the bytes of background and sound are not read.
    if (auto bg = locateBackground(*header); !bg) return bg.error();
    if (auto sound = locateSound(*header); !sound) return sound.error();
    return std::nullopt;
}

std::optional<Error> readWholeSetup(std::span<const std::uint8_t> file) {
    MemorySource source(file);
    auto header = readSetupHeader(source);
    if (!header) return header.error();
    auto block = locateSaverFile(*header);
    if (!block) return block.error();
    MemorySink sink;
    // The saver file is copied but not parsed, so errors within it do not show here;
    // readWholeSaver finds those.
    if (Status s = copyRange(source, *block, sink, "saver file"); !s) return s.error();
    return std::nullopt;
}

}  // namespace glimmer::testing
