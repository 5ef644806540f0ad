#include "common/package_kind.h"

#include <array>

#include "common/package_end.h"
#include "common/package_marker.h"
#include "common/saver_package.h"
#include "common/setup_package.h"

namespace glimmer {

PackageKind packageKind(const ByteSource& file) {
    std::array<std::uint8_t, kMarkerSize> inner{};
    const auto end = findPackageEnd(file);
    const bool installer =
        end && *end >= kSetupTailSize + kMarkerSize &&
        file.read(*end - kSetupTailSize - kMarkerSize, inner, "marker") &&
        isPackageMarker(inner) && !indexSaverFile(file).ok();
    return installer ? PackageKind::Installer : PackageKind::Saver;
}

}  // namespace glimmer
