// The personal metadata a JPEG carries, looked for in every segment that can hold it:
// EXIF (read as the saver reads it), XMP with its extension segments, and the IPTC
// records of Photoshop's APP13.
#pragma once

#include "authoring/jpeg_layout.h"
#include "authoring/personal_metadata.h"
#include "common/byte_source.h"
#include "common/result.h"

namespace authoring {

// `layout` is a walk of `source`, of its header at least.
glimmer::Result<PersonalMetadata> findPersonalMetadata(const glimmer::ByteSource& source,
                                                       const JpegLayout& layout);

}  // namespace authoring
