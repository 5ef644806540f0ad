// What glimmerpack tells about the pictures of a saver it composed: a warning for each
// picture that still carries a place, a serial number or a name, and one summary line.
#pragma once

#include <string>
#include <vector>

#include "authoring/picture_block.h"

namespace glimmerpack {

// "glimmerpack: warning: beach.jpg carries a location and a person's name (...)", one
// line for each picture that carries any.
std::vector<std::string> metadataWarnings(const std::vector<authoring::PictureReport>& reports);

// "pictures: 12 in, 3 converted, 5 scaled, 12 stripped; 48213331 bytes before, 9213331 after"
std::string pictureSummary(const std::vector<authoring::PictureReport>& reports);

}  // namespace glimmerpack
