// Personal metadata in an XMP packet: the properties that name a place, a camera's serial
// number or a person, found by their namespace and name whatever prefix the packet binds
// to the namespace. Read as plain text, never parsed as a whole: a damaged packet is
// searched as far as it reads.
#pragma once

#include <string_view>

#include "authoring/personal_metadata.h"

namespace authoring {

// A property counts when it has a value: a non-empty attribute, or an element with
// text or elements inside.
PersonalMetadata findInXmp(std::string_view packet);

}  // namespace authoring
