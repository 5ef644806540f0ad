// JPEG through libjpeg-turbo, decoded straight into the rows of the bitmap.
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/picture_checks/jpeg_data.h"
#include "ui/picture_decoders.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace ui {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: we jump back
// to the call that started the failing step, in a function with no C++ objects to skip.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onFatalError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a few bytes of damaged data) leave a decodable picture; libjpeg goes on.
void ignoreMessage(j_common_ptr) {}

class Decompressor {
  public:
    Decompressor() {
        info_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = onFatalError;
        errors_.base.output_message = ignoreMessage;
        errors_.message[0] = '\0';
    }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    bool readHeader(FileBytes file) {
        if (setjmp(errors_.jump)) return false;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info_, TRUE);
        return true;
    }

    bool decompress(JSAMPROW* rows, JSAMPROW cmykRow) {
        if (setjmp(errors_.jump)) return false;
        jpeg_start_decompress(&info_);
        while (info_.output_scanline < info_.output_height) {
            if (cmykRow) {
                jpeg_read_scanlines(&info_, &cmykRow, 1);
                convertCmyk(cmykRow, rows[info_.output_scanline - 1]);
            } else {
                jpeg_read_scanlines(&info_, rows + info_.output_scanline,
                                    info_.output_height - info_.output_scanline);
            }
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

    jpeg_decompress_struct& info() { return info_; }
    std::string error() const { return std::string("JPEG: ") + errors_.message; }

  private:
    // Adobe writes CMYK inverted; others store it plain.
    void convertCmyk(JSAMPROW cmyk, JSAMPROW bgra) const {
        const bool inverted = info_.saw_Adobe_marker;
        for (JDIMENSION x = 0; x < info_.output_width; ++x, cmyk += 4, bgra += 4) {
            const int k = inverted ? cmyk[3] : 255 - cmyk[3];
            for (int c = 0; c < 3; ++c) {
                const int ink = inverted ? cmyk[c] : 255 - cmyk[c];
                bgra[2 - c] = static_cast<JSAMPLE>(ink * k / 255);
            }
            bgra[3] = 255;
        }
    }

    jpeg_decompress_struct info_{};
    ErrorManager errors_{};
};

}  // namespace

Picture decodeJpeg(FileBytes file) {
    Decompressor jpeg;
    if (!jpeg.readHeader(file)) throw PictureError(jpeg.error());
    jpeg_decompress_struct& info = jpeg.info();
    checkPictureSize("JPEG", info.image_width, info.image_height);
    checkJpegData(info.image_width, info.image_height, file.size(), info.arith_code);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;

    Dib raster(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    if (!raster) throw PictureError("JPEG: out of memory for the picture");
    std::vector<JSAMPROW> rows(info.image_height);
    for (JDIMENSION y = 0; y < info.image_height; ++y) {
        rows[y] = reinterpret_cast<JSAMPROW>(raster.row(static_cast<int>(y)));
    }
    std::vector<JSAMPLE> cmykRow(cmyk ? std::size_t{info.image_width} * 4 : 0);
    if (!jpeg.decompress(rows.data(), cmyk ? cmykRow.data() : nullptr)) {
        throw PictureError(jpeg.error());
    }
    return Picture(std::move(raster));
}

}  // namespace ui
