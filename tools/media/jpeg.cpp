/*
 * Compresses a canvas into a JPEG in memory with libjpeg, one row at a time, optionally with an
 * Exif segment in front. The colour layout decides how many samples a pixel has, what the library
 * is handed and what it stores. The canvas's alpha is not used.
 */
#include <cstdio>
#include <cstdlib>

#include "tools/media/pictures.h"

// After <cstdio>: it needs FILE and size_t.
#include <jpeglib.h>

namespace media {

namespace {

struct Layout {
    int components;
    J_COLOR_SPACE input;
    J_COLOR_SPACE stored;
};

Layout layoutOf(JpegColours colours) {
    switch (colours) {
        case JpegColours::Grey:
            return {1, JCS_GRAYSCALE, JCS_GRAYSCALE};
        case JpegColours::Cmyk:
            return {4, JCS_CMYK, JCS_CMYK};
        case JpegColours::Ycck:
            return {4, JCS_CMYK, JCS_YCCK};
        case JpegColours::YCbCr:
            break;
    }
    return {3, JCS_RGB, JCS_YCbCr};
}

void putSamples(JSAMPLE* out, Rgb p, int components) {
    switch (components) {
        case 1:
            // A plain average of the channels: (200, 100, 30) gives 110.
            out[0] = static_cast<JSAMPLE>((p.r + p.g + p.b) / 3);
            return;
        case 4:
            // The inks are the complements of the colour and black stays 0: pure red becomes 0,
            // 255, 255, 0.
            out[0] = static_cast<JSAMPLE>(255 - p.r);
            out[1] = static_cast<JSAMPLE>(255 - p.g);
            out[2] = static_cast<JSAMPLE>(255 - p.b);
            out[3] = 0;
            return;
        default:
            out[0] = p.r;
            out[1] = p.g;
            out[2] = p.b;
    }
}

}  // namespace

Bytes encode(const Jpeg& picture) {
    const Canvas& c = picture.canvas;
    const Layout layout = layoutOf(picture.colours);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created. The library's standard
    // one ends the process on a fatal error, so no call below returns a failure to check.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(c.width());
    info.image_height = static_cast<JDIMENSION>(c.height());
    info.input_components = layout.components;
    info.in_color_space = layout.input;
    // The defaults depend on the input colour space, so that is set first. They also choose a
    // stored colour space, so the layout's own is set afterwards; otherwise YCCK would be stored
    // as CMYK.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, layout.stored);
    jpeg_set_quality(&info, picture.quality, TRUE);
    // Without the JFIF header the Exif segment comes right after the start of image.
    // jpeg_set_colorspace sets this flag too, so it has to be cleared after that call.
    if (picture.exif) info.write_JFIF_header = FALSE;
    jpeg_start_compress(&info, TRUE);
    // libjpeg takes extra markers only between jpeg_start_compress and the first scanline.
    if (picture.exif) {
        Bytes segment{'E', 'x', 'i', 'f', 0, 0};
        const Bytes tiff = encode(*picture.exif);
        segment.insert(segment.end(), tiff.begin(), tiff.end());
        jpeg_write_marker(&info, JPEG_APP0 + 1, segment.data(),
                          static_cast<unsigned int>(segment.size()));
    }
    const auto components = static_cast<std::size_t>(layout.components);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(c.width()) * components);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            putSamples(&row[static_cast<std::size_t>(x) * components], c.at(x, y),
                       layout.components);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress. The library allocated the buffer
    // with malloc and jpeg_destroy_compress does not release it, hence the free below.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

}  // namespace media
