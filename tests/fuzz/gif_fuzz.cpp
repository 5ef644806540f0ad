// GIF handling up to the bitmap: the checks, then giflib reading the first frame of
// whatever they let through, with every row inside the picture they describe.
#include <cstdlib>

#include "picture/gif_file.h"
#include "picture/gif_frame_reader.h"
#include "tests/fuzz/picture_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::runPictureCheck(data, size, [](picture::FileBytes file) -> glimmer::Status {
        const auto layout = picture::checkGifFile(file);
        if (!layout) return layout.error();
        auto reader = picture::GifFrameReader::open(file, *layout);
        if (!reader) return reader.error();
        return (*reader)->readRows([&](int frameRow, std::span<const std::uint8_t> indices) {
            if (frameRow < 0 || frameRow >= layout->first.height ||
                indices.size() != static_cast<std::size_t>(layout->first.width)) {
                std::abort();
            }
        });
    });
}
