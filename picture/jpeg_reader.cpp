#include "picture/jpeg_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "picture/jpeg_data.h"
#include "picture/picture_size.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace picture {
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

// Adobe writes CMYK inverted; others store it plain.
void convertCmyk(const JSAMPLE* cmyk, std::uint32_t* bgra, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        std::uint32_t pixel = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            const int ink = inverted ? cmyk[c] : 255 - cmyk[c];
            pixel |= static_cast<std::uint32_t>(ink * k / 255) << (8 * (2 - c));
        }
        bgra[x] = pixel;
    }
}

}  // namespace

// Held on the heap: libjpeg keeps pointers into it, which a move must not break.
struct JpegReader::Decompressor {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    FileBytes file;

    ~Decompressor() { jpeg_destroy_decompress(&info); }
};

glimmer::Result<JpegHeader> checkJpegFile(FileBytes file) {
    return checkJpegHead(file, file.size());
}

// libjpeg meets the end of `head` as the end of the data, where it finds no picture.
glimmer::Result<JpegHeader> checkJpegHead(FileBytes head, std::uint64_t fileBytes) {
    auto reader = JpegReader::open(head);
    if (!reader) return reader.error();
    const Size size = reader->size();
    if (glimmer::Status checked = checkPictureSize(size.width, size.height,
                                                   pictureReader(head, kType), 0, "frame header");
        !checked)
        return checked.error();
    if (glimmer::Status coded =
            checkJpegData(size.width, size.height, fileBytes, reader->arithmeticCoding());
        !coded)
        return coded.error();
    return JpegHeader{size};
}

JpegReader::JpegReader(FileBytes file) : jpeg_(std::make_unique<Decompressor>()) {
    jpeg_->file = file;
    jpeg_->info.err = jpeg_std_error(&jpeg_->errors.base);
    jpeg_->errors.base.error_exit = onFatalError;
    jpeg_->errors.base.output_message = ignoreMessage;
}

JpegReader::~JpegReader() = default;
JpegReader::JpegReader(JpegReader&&) noexcept = default;
JpegReader& JpegReader::operator=(JpegReader&&) noexcept = default;

glimmer::Result<JpegReader> JpegReader::open(FileBytes file) {
    JpegReader reader(file);
    if (!reader.readHeader()) return reader.refusal("header");
    return reader;
}

bool JpegReader::readHeader() {
    jpeg_decompress_struct& info = jpeg_->info;
    if (setjmp(jpeg_->errors.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg_->file.data(), static_cast<unsigned long>(jpeg_->file.size()));
    jpeg_read_header(&info, TRUE);
    return true;
}

// The header's size is 16 bits a side: it fits.
Size JpegReader::size() const {
    return {static_cast<int>(jpeg_->info.image_width), static_cast<int>(jpeg_->info.image_height)};
}

bool JpegReader::arithmeticCoding() const { return jpeg_->info.arith_code; }

glimmer::Status JpegReader::decodePart(const DecodePlan& plan, std::span<std::uint32_t> pixels,
                                       std::size_t stride) {
    return decodePartInBands(plan, pixels, stride, plan.output.height, [](int, int) {});
}

glimmer::Status JpegReader::decodePartInBands(const DecodePlan& plan, std::span<std::uint32_t> band,
                                              std::size_t stride, int bandRows,
                                              const BandSink& take) {
    const auto width = static_cast<std::size_t>(plan.output.width);
    // The rows are the caller's: too few is its fault, whatever the file says.
    if (bandRows <= 0) std::abort();
    const auto rows = static_cast<std::size_t>(std::min(bandRows, plan.output.height));
    if (width > stride || (rows > 0 && (rows - 1) * stride + width > band.size())) std::abort();
    if (rows == 0) return {};
    jpeg_decompress_struct& info = jpeg_->info;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    const Size scaled = scaledSize(size(), plan.eighths);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(scaled.width) * 4);
    if (!decodeRows(plan, band.data(), stride, rows, take, row.data(), cmyk))
        return refusal("data");
    return {};
}

// `row` holds one decoded row of the crop when it cannot go straight into the band, and is
// as wide as the scaled picture. Output row y goes to row y % bandRows of the band.
bool JpegReader::decodeRows(const DecodePlan& plan, std::uint32_t* band, std::size_t stride,
                            std::size_t bandRows, const BandSink& take, std::uint8_t* row,
                            bool cmyk) {
    jpeg_decompress_struct& info = jpeg_->info;
    if (setjmp(jpeg_->errors.jump)) return false;
    info.scale_num = static_cast<unsigned int>(plan.eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    const auto firstColumn = static_cast<JDIMENSION>(plan.part.left * plan.eighths / 8);
    const auto firstRow = static_cast<JDIMENSION>(plan.part.top * plan.eighths / 8);
    const auto width = static_cast<JDIMENSION>(plan.output.width);
    const auto height = static_cast<JDIMENSION>(plan.output.height);
    if (firstColumn + width > info.output_width || firstRow + height > info.output_height) {
        std::snprintf(jpeg_->errors.message, sizeof(jpeg_->errors.message), "decoded size differs");
        return false;
    }
    JDIMENSION cropLeft = firstColumn;
    JDIMENSION cropWidth = width;
    if (cropWidth < info.output_width) jpeg_crop_scanline(&info, &cropLeft, &cropWidth);
    const JDIMENSION besideLeft = firstColumn - cropLeft;  // the crop starts on a block edge
    if (firstRow > 0) jpeg_skip_scanlines(&info, firstRow);
    const bool straight = !cmyk && besideLeft == 0 && info.output_width == width;
    const bool inverted = info.saw_Adobe_marker;
    const auto perBand = static_cast<JDIMENSION>(bandRows);
    for (JDIMENSION y = 0; y < height;) {
        const JDIMENSION inBand = y % perBand;
        std::uint32_t* into = band + inBand * stride;
        JDIMENSION read = 0;
        if (straight) {
            JSAMPROW rows[16];
            const JDIMENSION count = std::min<JDIMENSION>({16, height - y, perBand - inBand});
            for (JDIMENSION i = 0; i < count; ++i) {
                rows[i] = reinterpret_cast<JSAMPROW>(into + i * stride);
            }
            read = jpeg_read_scanlines(&info, rows, count);
        } else if (jpeg_read_scanlines(&info, &row, 1) == 1) {
            const JSAMPLE* from = row + std::size_t{besideLeft} * 4;
            if (cmyk) {
                convertCmyk(from, into, width, inverted);
            } else {
                std::memcpy(into, from, std::size_t{width} * 4);
            }
            read = 1;
        }
        if (read == 0) break;  // cannot happen with the data in memory; never spin
        y += read;
        if (y % perBand == 0 || y == height) {
            const JDIMENSION filled = inBand + read;
            take(static_cast<int>(y - filled), static_cast<int>(filled));
        }
    }
    // The rest of the picture is not needed: it is neither read nor decoded.
    return true;
}

// Where libjpeg had read to when `what` failed, with its own words.
glimmer::Error JpegReader::refusal(const char* what) const {
    const jpeg_decompress_struct& info = jpeg_->info;
    const std::uint64_t read = info.src ? jpeg_->file.size() - info.src->bytes_in_buffer : 0;
    return refusePicture(kType, read, what, jpeg_->errors.message);
}

}  // namespace picture
