// Enhanced metafiles: the header and every record walked before GDI plays any of them.
// GDI trusts record sizes, point counts and bitmap headers; a record of size 0 or one
// that claims more than it holds makes it loop without end or read past the data.
#pragma once

#include "picture/picture_bytes.h"

namespace picture {

struct EnhancedMetafileLayout {
    FileBytes metafile;  // the records, cut to the size the header states
};

// Refused unless every record lies inside the metafile, holds what its counts and bitmap
// headers claim, and the last one is the end record.
glimmer::Result<EnhancedMetafileLayout> checkEnhancedMetafile(FileBytes file);

}  // namespace picture
