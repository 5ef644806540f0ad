/*
 * Compresses an RGB raster to JPEG in memory through TurboJPEG, choosing the chroma subsampling
 * from the pixel count. The library allocates the output, and JpegBytes takes it over and frees it
 * with the library's own function.
 */
#include "authoring/jpeg_encoder.h"

#include <turbojpeg.h>

#include <string>

namespace authoring {

ChromaSubsampling subsamplingFor(picture::Size size) {
    constexpr std::int64_t kTwoMegapixels = 2'000'000;
    // Widened before multiplying so that large sides cannot overflow int. 1600 by 1250 is exactly
    // 2,000,000 and keeps full colour; 2000 by 1500 is halved.
    return std::int64_t{size.width} * size.height > kTwoMegapixels ? ChromaSubsampling::Half420
                                                                   : ChromaSubsampling::Full444;
}

JpegBytes::JpegBytes(unsigned char* data, unsigned long size) : data_(data), size_(size) {}

void JpegBytes::Free::operator()(unsigned char* data) const { tjFree(data); }

glimmer::Result<JpegBytes> encodeJpeg(const Raster& raster, int quality) {
    auto refuse = [](std::string why) {
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "JPEG encoder",
                                  std::move(why));
    };
    if (raster.layout != PixelLayout::Rgb) return refuse("pixels with transparency");
    std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    if (!encoder) return refuse("cannot start");
    const int subsampling =
        subsamplingFor({raster.width, raster.height}) == ChromaSubsampling::Half420 ? TJSAMP_420
                                                                                    : TJSAMP_444;
    // A null buffer makes TurboJPEG allocate one, which must go back through tjFree, even after a
    // failure.
    unsigned char* data = nullptr;
    unsigned long size = 0;
    if (tjCompress2(encoder.get(), raster.pixels, raster.width, static_cast<int>(raster.stride),
                    raster.height, TJPF_RGB, &data, &size, subsampling, quality, 0) != 0) {
        tjFree(data);
        return refuse(tjGetErrorStr2(encoder.get()));
    }
    return JpegBytes(data, size);
}

}  // namespace authoring
