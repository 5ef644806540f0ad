// Which turns move a JPEG's compressed blocks without loss.
#include "authoring/lossless_turn.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include "tools/media/pictures.h"

namespace authoring {
namespace {

using picture::Size;

// The table of edges agrees with libjpeg-turbo's own test of a perfect transform, for
// pictures of whole and of partial MCUs on either side.
TEST(LosslessTurn, WholeMcusDecideWhichTurnsAreLossless) {
    const int operations[] = {TJXOP_NONE,      TJXOP_HFLIP, TJXOP_ROT180,     TJXOP_VFLIP,
                              TJXOP_TRANSPOSE, TJXOP_ROT90, TJXOP_TRANSVERSE, TJXOP_ROT270};
    tjhandle handle = tjInitTransform();
    for (const Size size : {Size{64, 48}, Size{65, 48}, Size{64, 49}, Size{65, 49}}) {
        const media::Bytes jpeg =
            media::encode(media::Jpeg{media::Canvas(size.width, size.height)});
        for (int value = 1; value <= 8; ++value) {
            const picture::Orientation orientation = *picture::orientationFromExif(value);
            tjtransform transform{};
            transform.op = operations[value - 1];
            transform.options = TJXOPT_PERFECT;
            unsigned char* out = nullptr;
            unsigned long outSize = 0;
            const bool perfect = tjTransform(handle, jpeg.data(), jpeg.size(), 1, &out, &outSize,
                                             &transform, 0) == 0;
            tjFree(out);
            EXPECT_EQ(turnsWithoutLoss(size, {16, 16}, orientation), perfect)
                << size.width << "x" << size.height << " orientation " << value;
            EXPECT_EQ(turnLosslessly(jpeg, orientation).has_value(), perfect);
        }
    }
    tjDestroy(handle);
}

}  // namespace
}  // namespace authoring
