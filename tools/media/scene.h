// A scene that compresses like a photo: a sky-like gradient under fine grain, about 3.3
// bits a pixel as a JPEG of quality 92 (a phone's 24 MP photo of about 10 MB), where a
// smooth canvas would take a fraction of that and decode faster than any photo.
#pragma once

#include "tools/media/canvas.h"

namespace media {

// The same pixels for the same size on every run.
Canvas photoScene(int width, int height);

}  // namespace media
