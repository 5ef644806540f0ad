// The package check when the installer window is shown: the header of the installer
// package at the end of the installer's own file, accepted only behind the marker. The
// installation later takes the saver file from where this header locates it.
#pragma once

#include <string>

#include "common/result.h"
#include "common/setup_package.h"

namespace setup {

glimmer::Result<glimmer::SetupHeader> readOwnPackage(const std::wstring& executable);

}  // namespace setup
