/*
 * Encodes one canvas as a still WebP, or several as an animation, through libwebp. A still goes
 * through the one-call encoders; an animation feeds its frames to an encoder in order, marks the
 * end and assembles the file. Both copy the result into `Bytes` before they free libwebp's buffer,
 * and failures become exceptions.
 */
#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>
#include <stdexcept>

#include "tools/media/photos/canvas_bytes.h"
#include "tools/media/photos/photos.h"

namespace media {
namespace {

Bytes still(const Webp& picture) {
    const Canvas& c = picture.canvas;
    const bool alpha = hasTransparency(c);
    const Bytes pixels = interleaved(c, alpha);
    const int stride = c.width() * (alpha ? 4 : 3);
    std::uint8_t* out = nullptr;
    std::size_t size = 0;
    if (picture.lossless)
        size = alpha ? WebPEncodeLosslessRGBA(pixels.data(), c.width(), c.height(), stride, &out)
                     : WebPEncodeLosslessRGB(pixels.data(), c.width(), c.height(), stride, &out);
    else
        size = alpha ? WebPEncodeRGBA(pixels.data(), c.width(), c.height(), stride,
                                      static_cast<float>(picture.quality), &out)
                     : WebPEncodeRGB(pixels.data(), c.width(), c.height(), stride,
                                     static_cast<float>(picture.quality), &out);
    // These encoders return the size written, and 0 on failure.
    if (size == 0) throw std::runtime_error("WebP encoding failed");
    Bytes bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

Bytes animation(const Webp& picture) {
    const Canvas& first = picture.canvas;
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    // The first frame sets the size of the animation; a later frame of another size is refused and
    // ends in the exception below.
    std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder(
        WebPAnimEncoderNew(first.width(), first.height(), &options), WebPAnimEncoderDelete);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = picture.lossless ? 1 : 0;
    config.quality = static_cast<float>(picture.quality);
    int timestamp = 0;
    auto add = [&](const Canvas& frame) {
        WebPPicture pic;
        WebPPictureInit(&pic);
        // The animation encoder works on ARGB pixels, for lossy frames too.
        pic.use_argb = 1;
        pic.width = frame.width();
        pic.height = frame.height();
        const Bytes rgba = interleaved(frame, true);
        const bool ok = WebPPictureImportRGBA(&pic, rgba.data(), frame.width() * 4) &&
                        WebPAnimEncoderAdd(encoder.get(), &pic, timestamp, &config);
        // Freed before the throw, as nothing else owns the picture's pixels.
        WebPPictureFree(&pic);
        if (!ok) throw std::runtime_error("WebP animation encoding failed");
        // Milliseconds: frames start at 0, 100, 200 and so on.
        timestamp += 100;
    };
    add(first);
    for (const Canvas& frame : picture.laterFrames) add(frame);
    // A null frame ends the sequence, and its timestamp gives the last frame its length: with
    // three frames it is 300, so the third also lasts 100 ms.
    WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(encoder.get(), &data))
        throw std::runtime_error("WebP animation encoding failed");
    Bytes bytes(data.bytes, data.bytes + data.size);
    WebPDataClear(&data);
    return bytes;
}

}  // namespace

Bytes encode(const Webp& picture) {
    return picture.laterFrames.empty() ? still(picture) : animation(picture);
}

}  // namespace media
