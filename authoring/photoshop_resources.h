// Personal metadata in the Photoshop resources of an APP13 segment ("Photoshop 3.0"):
// the IPTC records of resource 0x0404 that name a place or a person. Every length is
// checked against the bytes there are; a damaged list is read as far as it holds.
#pragma once

#include <cstdint>
#include <span>

#include "authoring/personal_metadata.h"

namespace authoring {

// `payload` is the segment's payload, starting with "Photoshop 3.0" and its NUL.
PersonalMetadata findInPhotoshopResources(std::span<const std::uint8_t> payload);

}  // namespace authoring
