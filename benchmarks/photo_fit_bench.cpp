// `--fit 3840x2160` on a 24 MP photo: what the fit step does (decoding at the smallest
// DCT scale that still gives the fitted size, the area filter, encoding) against the
// reference of a whole decode into a buffer reused from run to run (the decoder's own
// cost) plus an encode at the fitted size. Both are run in turn, the medians compared;
// the stages of the fit step are timed apart to show where its time goes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "authoring/fit_size.h"
#include "authoring/jpeg_encoder.h"
#include "authoring/photo_fit.h"
#include "authoring/raster_pixels.h"
#include "picture/area_scale.h"
#include "picture/decode_plan.h"
#include "picture/jpeg_reader.h"
#include "tools/media/pictures.h"
#include "tools/media/scene.h"

namespace {

using Clock = std::chrono::steady_clock;
using picture::Size;

// The runs that are kept; main makes one more before them. An odd number gives a true middle
// value.
constexpr int kRuns = 9;
constexpr Size kPhoto{6000, 4000};
constexpr Size kBox{3840, 2160};
constexpr int kQuality = 92;

// Takes the vector by value, so sorting leaves the caller's order alone. With 9 times it returns
// index 4; an empty vector is not allowed.
double medianMs(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double timeMs(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Ends the benchmark on a failed step, since the time of work that did not happen would spoil the
// comparison.
void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "photo_fit_bench: %s failed\n", what);
    std::exit(1);
}

}  // namespace

int main() {
    const media::Bytes photo =
        media::encode(media::Jpeg{media::photoScene(kPhoto.width, kPhoto.height), kQuality});
    const Size fitted = authoring::fittedSize(kPhoto, kBox);
    const picture::DecodePlan plan = picture::planDecode(kPhoto, {fitted, true}, true);
    std::printf("photo %dx%d, %zu bytes; fitted into %dx%d: %dx%d, DCT scale %d/8 (%dx%d)\n",
                kPhoto.width, kPhoto.height, photo.size(), kBox.width, kBox.height, fitted.width,
                fitted.height, plan.eighths, plan.output.width, plan.output.height);

    // These buffers are allocated before the timing starts, so that the reference pays for
    // decoding and not for fresh memory: 6000 x 4000 pixels of 4 bytes are 96 MB.
    std::vector<std::uint32_t> whole(static_cast<std::size_t>(kPhoto.width) * kPhoto.height);
    auto fittedRaster =
        authoring::allocateRaster(fitted.width, fitted.height, authoring::PixelLayout::Rgb);
    require(fittedRaster.ok(), "allocation");
    std::vector<std::uint32_t> scaled(plan.output.width *
                                      static_cast<std::size_t>(plan.output.height));
    std::vector<std::uint32_t> target(static_cast<std::size_t>(fitted.width) * fitted.height);

    std::vector<double> fit, reference, wholeDecode, dctDecode, areaFilter, encode;
    // Runs 0 to 9 are ten passes, of which nine are kept. Doing every variant within each pass
    // spreads a slow spell of the machine over all of them.
    for (int run = 0; run <= kRuns; ++run) {
        // The whole step under test, from JPEG bytes to JPEG bytes, including whatever memory it
        // allocates itself.
        const double f = timeMs([&] {
            require(authoring::reencodeJpeg(photo, picture::Orientation::Upright, fitted, kQuality)
                        .ok(),
                    "fit");
        });
        // No scaling is included here, so the fit step can beat this only if its smaller decode
        // saves more time than the area filter costs.
        const double r = timeMs([&] {
            auto reader = picture::JpegReader::open(photo);
            require(reader && reader->decodePart(picture::wholePicture(kPhoto), whole,
                                                 static_cast<std::size_t>(kPhoto.width)),
                    "whole decode");
            require(authoring::encodeJpeg(*fittedRaster, kQuality).ok(), "encode");
        });
        // The whole decode once more without the encode, to have its own time for the stage
        // report.
        const double w = timeMs([&] {
            auto reader = picture::JpegReader::open(photo);
            require(reader && reader->decodePart(picture::wholePicture(kPhoto), whole,
                                                 static_cast<std::size_t>(kPhoto.width)),
                    "whole decode");
        });
        const double d = timeMs([&] {
            auto reader = picture::JpegReader::open(photo);
            require(reader && reader->decodePart(plan, scaled,
                                                 static_cast<std::size_t>(plan.output.width)),
                    "scaled decode");
        });
        // Reads the pixels that the scaled decode has just left in `scaled`, so it must come after
        // it. Rows are packed, so each stride equals the width.
        const double a = timeMs([&] {
            picture::scaleByArea({scaled.data(), plan.output, plan.output.width},
                                 {target.data(), fitted, fitted.width});
        });
        const double e =
            timeMs([&] { require(authoring::encodeJpeg(*fittedRaster, kQuality).ok(), "encode"); });
        if (run == 0) continue;  // warms the caches and the allocator
        fit.push_back(f);
        reference.push_back(r);
        wholeDecode.push_back(w);
        dctDecode.push_back(d);
        areaFilter.push_back(a);
        encode.push_back(e);
    }
    // The ratio is taken between the two medians, not run by run: 60 ms against 80 ms would print
    // 0.75 and meet the goal.
    const double f = medianMs(fit), r = medianMs(reference);
    std::printf(
        "fit step %.1f ms, reference (whole decode %s + encode) %.1f ms: ratio %.2f (goal <= "
        "0.80)\n",
        f, "into a reused buffer", r, f / r);
    // Each stage has its own median, so the stages need not add up exactly to the fit step's time.
    std::printf(
        "fit step's stages: decode at %d/8 %.1f ms (whole: %.1f ms), area filter %.1f ms, "
        "encode %.1f ms\n",
        plan.eighths, medianMs(dctDecode), medianMs(wholeDecode), medianMs(areaFilter),
        medianMs(encode));
    return 0;
}
