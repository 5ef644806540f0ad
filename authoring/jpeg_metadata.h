// The personal metadata a JPEG carries, looked for in every segment that can hold it:
// EXIF (read as the saver reads it), XMP with its extension segments, and the IPTC
// records of Photoshop's APP13.
#pragma once

#include "authoring/personal_metadata.h"
#include "common/byte_source.h"
#include "common/result.h"
#include "picture/jpeg_layout.h"

namespace authoring {

// `layout` is a walk of `source`, of its header at least.
glimmer::Result<PersonalMetadata> findPersonalMetadata(const glimmer::ByteSource& source,
                                                       const picture::JpegLayout& layout);

}  // namespace authoring
