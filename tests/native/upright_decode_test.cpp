/*
 * Decodes a small four-colour JPEG under each orientation value and checks that the right colours
 * end up in the top corners. The orientation is read back from the encoded file, gives the shown
 * size, and that size gives three decode plans: whole, scaled and cut. Each plan is then decoded
 * into a padded buffer, of which the two ends of the first row are compared.
 */
#include "picture/upright_decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "picture/decode_plan.h"
#include "picture/exif_reader.h"
#include "picture/jpeg_reader.h"
#include "tools/media/colour.h"
#include "tools/media/pictures.h"

using picture::Orientation;
using picture::Size;

namespace {

// Colours without the top byte of a pixel, which the checks mask off before comparing.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// 64 x 32, stored with a quarter of each colour; the edges lie on the coder's blocks.
media::Bytes quarters(int orientation) {
    media::Exif exif;
    exif.orientation = static_cast<std::uint16_t>(orientation);
    return media::encode(media::Jpeg{
        media::Canvas::quarters(64, 32, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}), 95,
        media::JpegColours::YCbCr, exif});
}

}  // namespace

TEST(UprightDecode, EachOrientationShowsItsCornerTopLeftWholeScaledAndCut) {
    // The two top corners are enough to tell the eight orientations apart, as no two share the
    // same pair. As stored, red and green are above blue and white; value 6 turns that clockwise,
    // so blue comes top left and red top right.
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
        // Values 5 to 8 swap the sides, 64 x 32 becoming 32 x 64. The plans below are made from
        // this shown size, not from the stored one.
        const Size shown = picture::shownSize({64, 32}, orientation);
        ASSERT_EQ(shown, c.shown) << c.value;
        const picture::DecodePlan plans[] = {
            picture::wholePicture(shown),
            picture::planDecode(shown, {{10, 10}, true}, true),   // scaled to 2 eighths
            picture::planDecode(shown, {{20, 20}, false}, true),  // the middle cut out
        };
        for (const picture::DecodePlan& plan : plans) {
            // Every plan gets a reader of its own, so none starts from where an earlier decode
            // stopped.
            auto reader = picture::JpegReader::open(file);
            ASSERT_TRUE(reader.ok());
            const auto width = static_cast<std::size_t>(plan.output.width);
            // The stride counts pixels, not bytes. Rows are three pixels longer than the output,
            // so the top right pixel is at width - 1, not at the end of the row.
            const std::size_t stride = width + 3;
            std::vector<std::uint32_t> pixels(stride *
                                              static_cast<std::size_t>(plan.output.height));
            ASSERT_TRUE(picture::decodeUpright(*reader, orientation, plan, pixels, stride).ok());
            // JPEG coding does not keep colours exactly, so the corners are compared with a
            // tolerance.
            EXPECT_TRUE(media::closeTo(pixels[0] & 0xFFFFFF, c.topLeft, 24))
                << c.value << " plan " << plan.output.width << "x" << plan.output.height << ": "
                << std::hex << pixels[0];
            EXPECT_TRUE(media::closeTo(pixels[width - 1] & 0xFFFFFF, c.topRight, 24))
                << c.value << " plan " << plan.output.width << "x" << plan.output.height << ": "
                << std::hex << pixels[width - 1];
        }
    }
}
