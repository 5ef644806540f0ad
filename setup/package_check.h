// The package check when the installer window is shown: the trailer of the installer
// package at the end of the installer's own file, accepted only behind the marker.
#pragma once

#include <string>

#include "common/result.h"
#include "common/setup_package.h"

namespace setup {

glimmer::Result<glimmer::SetupTrailer> ReadOwnPackage(const std::wstring& executable);

}  // namespace setup
