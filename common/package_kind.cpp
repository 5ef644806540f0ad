/*
 * Tells the package kinds apart by two markers and a trial reading as a saver.
 */
#include "common/package_kind.h"

#include <array>

#include "common/package_marker.h"
#include "common/saver_package.h"
#include "common/setup_package.h"

namespace glimmer {

PackageKind packageKind(const ByteSource& file) {
    std::array<std::uint8_t, kMarkerSize> inner{};
    // The size test comes first because the subtraction would wrap on a shorter file. A failed
    // read gives Saver.
    const bool installer =
        file.size() >= kSetupTailSize + kMarkerSize &&
        file.read(file.size() - kSetupTailSize - kMarkerSize, inner, "marker") &&
        isPackageMarker(inner) && checkPackageMarker(file).ok() && !indexSaverFile(file).ok();
    return installer ? PackageKind::Installer : PackageKind::Saver;
}

}  // namespace glimmer
