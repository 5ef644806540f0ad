#include "common/package_kind.h"

#include <array>

#include "common/package_end.h"
#include "common/package_marker.h"
#include "common/saver_package.h"
#include "common/setup_package.h"

namespace glimmer {
namespace {

// The saver file inside ends where the installer's tail begins: with its marker, or,
// when it is signed, with a certificate table that its own package end lies before.
bool carriesSaverFile(const ByteSource& file, std::uint64_t end) {
    std::array<std::uint8_t, kMarkerSize> inner{};
    if (end >= kSetupTailSize + kMarkerSize &&
        file.read(end - kSetupTailSize - kMarkerSize, inner, "marker") && isPackageMarker(inner))
        return true;
    auto header = readSetupHeader(file);
    if (!header) return false;
    auto saver = locateSaverFile(*header);
    return saver && findPackageEnd(SliceSource(file, *saver)).ok();
}

}  // namespace

PackageKind packageKind(const ByteSource& file) {
    const auto end = findPackageEnd(file);
    const bool installer = end && carriesSaverFile(file, *end) && !indexSaverFile(file).ok();
    return installer ? PackageKind::Installer : PackageKind::Saver;
}

}  // namespace glimmer
