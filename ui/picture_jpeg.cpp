// JPEG through libjpeg-turbo, decoded at the scale and to the part that is shown, into
// the rows of the bitmap.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "picture/jpeg_data.h"
#include "ui/picture_decoders.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace ui {
namespace {

constexpr const char* kType = "JPEG";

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

    bool readHeader(picture::FileBytes file) {
        fileSize_ = file.size();
        if (setjmp(errors_.jump)) return false;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info_, TRUE);
        return true;
    }

    // Decodes `plan.part` at the plan's scale into `target`. Rows above the part are
    // skipped, columns beside it cropped; `row` holds one decoded row of the crop when it
    // cannot go straight into the target, and is as wide as the scaled picture.
    bool decodePart(const picture::DecodePlan& plan, Dib& target, JSAMPROW row, bool cmyk) {
        if (setjmp(errors_.jump)) return false;
        info_.scale_num = static_cast<unsigned int>(plan.eighths);
        info_.scale_denom = 8;
        jpeg_start_decompress(&info_);
        const auto firstColumn = static_cast<JDIMENSION>(plan.part.left * plan.eighths / 8);
        const auto firstRow = static_cast<JDIMENSION>(plan.part.top * plan.eighths / 8);
        const auto width = static_cast<JDIMENSION>(plan.output.width);
        const auto height = static_cast<JDIMENSION>(plan.output.height);
        if (firstColumn + width > info_.output_width || firstRow + height > info_.output_height) {
            std::snprintf(errors_.message, sizeof(errors_.message), "decoded size differs");
            return false;
        }
        JDIMENSION cropLeft = firstColumn;
        JDIMENSION cropWidth = width;
        if (cropWidth < info_.output_width) jpeg_crop_scanline(&info_, &cropLeft, &cropWidth);
        const JDIMENSION besideLeft = firstColumn - cropLeft;  // the crop starts on a block edge
        if (firstRow > 0) jpeg_skip_scanlines(&info_, firstRow);
        const bool straight = !cmyk && besideLeft == 0 && info_.output_width == width;
        for (JDIMENSION y = 0; y < height;) {
            if (straight) {
                JSAMPROW rows[16];
                const JDIMENSION count = std::min<JDIMENSION>(16, height - y);
                for (JDIMENSION i = 0; i < count; ++i) {
                    rows[i] = reinterpret_cast<JSAMPROW>(target.row(static_cast<int>(y + i)));
                }
                const JDIMENSION read = jpeg_read_scanlines(&info_, rows, count);
                if (read == 0) break;  // cannot happen with the data in memory; never spin
                y += read;
                continue;
            }
            if (jpeg_read_scanlines(&info_, &row, 1) == 0) break;
            const JSAMPROW from = row + std::size_t{besideLeft} * 4;
            const auto into = reinterpret_cast<JSAMPROW>(target.row(static_cast<int>(y)));
            if (cmyk) {
                convertCmyk(from, into, width);
            } else {
                std::memcpy(into, from, std::size_t{width} * 4);
            }
            ++y;
        }
        // The rest of the picture is not needed: it is neither read nor decoded.
        return true;
    }

    jpeg_decompress_struct& info() { return info_; }
    // The failure, where libjpeg had read to when `what` failed.
    glimmer::Error error(std::string_view what) const {
        const std::uint64_t read = info_.src ? fileSize_ - info_.src->bytes_in_buffer : 0;
        return picture::refusePicture(kType, read, what, errors_.message);
    }

  private:
    // Adobe writes CMYK inverted; others store it plain.
    void convertCmyk(JSAMPROW cmyk, JSAMPROW bgra, JDIMENSION width) const {
        const bool inverted = info_.saw_Adobe_marker;
        for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgra += 4) {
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
    std::uint64_t fileSize_ = 0;
};

}  // namespace

glimmer::Result<Picture> decodeJpeg(std::vector<std::uint8_t> file) {
    Decompressor jpeg;
    if (!jpeg.readHeader(file)) return jpeg.error("header");
    const jpeg_decompress_struct& info = jpeg.info();
    if (glimmer::Status size =
            picture::checkPictureSize(info.image_width, info.image_height,
                                      picture::pictureReader(file, kType), 0, "frame header");
        !size)
        return size.error();
    if (glimmer::Status coded = picture::checkJpegData(info.image_width, info.image_height,
                                                       file.size(), info.arith_code);
        !coded)
        return coded.error();
    const picture::Size size{static_cast<int>(info.image_width),
                             static_cast<int>(info.image_height)};
    return Picture(JpegFile{std::move(file)}, size);
}

glimmer::Status decodeJpegPart(picture::FileBytes file, const picture::DecodePlan& plan,
                               Dib& target) {
    Decompressor jpeg;
    if (!jpeg.readHeader(file)) return jpeg.error("header");
    jpeg_decompress_struct& info = jpeg.info();
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    const picture::Size scaled = picture::scaledSize(
        {static_cast<int>(info.image_width), static_cast<int>(info.image_height)}, plan.eighths);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(scaled.width) * 4);
    if (!jpeg.decodePart(plan, target, row.data(), cmyk)) return jpeg.error("data");
    return {};
}

}  // namespace ui
