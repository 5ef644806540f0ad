#include "picture/upright_decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "picture/decode_plan.h"
#include "picture/exif_reader.h"
#include "picture/jpeg_reader.h"
#include "tools/media/pictures.h"

using picture::Orientation;
using picture::Size;

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// 64 x 32, stored with a quarter of each colour: red top left, green top right, blue
// bottom left, white bottom right; the edges lie on the coder's blocks.
media::Bytes quarters(int orientation) {
    const media::Canvas canvas = media::Canvas::drawn(64, 32, [](int x, int y) -> media::Rgb {
        if (y < 16) return x < 32 ? media::Rgb{255, 0, 0} : media::Rgb{0, 255, 0};
        return x < 32 ? media::Rgb{0, 0, 255} : media::Rgb{255, 255, 255};
    });
    media::Exif exif;
    exif.orientation = static_cast<std::uint16_t>(orientation);
    return media::encode(media::Jpeg{canvas, 95, media::JpegColours::YCbCr, exif});
}

bool near(std::uint32_t pixel, std::uint32_t colour) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) -
                     static_cast<int>((colour >> shift) & 0xFF)) > 24)
            return false;
    }
    return true;
}

}  // namespace

TEST(UprightDecode, EachOrientationShowsItsCornerTopLeftWholeScaledAndCut) {
    const struct {
        int value;
        Size shown;
        std::uint32_t topLeft, topRight;
    } cases[] = {
        {1, {64, 32}, kRed, kGreen},
        {2, {64, 32}, kGreen, kRed},
        {3, {64, 32}, kWhite, kBlue},
        {4, {64, 32}, kBlue, kWhite},
        {5, {32, 64}, kRed, kBlue},
        {6, {32, 64}, kBlue, kRed},
        {7, {32, 64}, kWhite, kGreen},
        {8, {32, 64}, kGreen, kWhite},
        // Unknown values: as stored.
        {0, {64, 32}, kRed, kGreen},
        {9, {64, 32}, kRed, kGreen},
    };
    for (const auto& c : cases) {
        const media::Bytes file = quarters(c.value);
        const Orientation orientation = picture::jpegOrientation(file);
        const Size shown = picture::shownSize({64, 32}, orientation);
        ASSERT_EQ(shown, c.shown) << c.value;
        const picture::DecodePlan plans[] = {
            picture::wholePicture(shown),
            picture::planDecode(shown, {{10, 10}, true}, true),   // scaled to 2 eighths
            picture::planDecode(shown, {{20, 20}, false}, true),  // the middle cut out
        };
        for (const picture::DecodePlan& plan : plans) {
            auto reader = picture::JpegReader::open(file);
            ASSERT_TRUE(reader.ok());
            const auto width = static_cast<std::size_t>(plan.output.width);
            const std::size_t stride = width + 3;
            std::vector<std::uint32_t> pixels(stride *
                                              static_cast<std::size_t>(plan.output.height));
            ASSERT_TRUE(picture::decodeUpright(*reader, orientation, plan, pixels, stride).ok());
            EXPECT_TRUE(near(pixels[0], c.topLeft))
                << c.value << " plan " << plan.output.width << "x" << plan.output.height << ": "
                << std::hex << pixels[0];
            EXPECT_TRUE(near(pixels[width - 1], c.topRight))
                << c.value << " plan " << plan.output.width << "x" << plan.output.height << ": "
                << std::hex << pixels[width - 1];
        }
    }
}
