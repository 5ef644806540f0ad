/*
 * Checks the progress shown while saving, which has two stages: pictures are prepared, then the
 * file is written. convertedBytes says how many bytes a picture adds to the first stage, its file
 * size if it must be decoded and otherwise 0. SaveShare takes those counts and the expected size
 * of the output, and turns progress in either stage into a share from 0 to 1.
 */
#include "authoring/save_share.h"

#include <gtest/gtest.h>

#include <vector>

namespace authoring {
namespace {

using picture::Orientation;

// A photo counts if it exceeds the box or if turning was asked for and it is not upright. The box
// is compared with the upright size even when turning is not asked for: 3000 x 2000 turned right
// is 2000 x 3000, and 3000 exceeds 2160. A GIF is not held to the box.
TEST(ConvertedBytes, OnlyPicturesDecodedWhenPreparedCount) {
    const PhotoOptions fit{picture::Size{3840, 2160}, true};
    const PhotoOptions none{};
    const struct {
        const char* name;
        InputDescription input;
        PhotoOptions photo;
        bool converted;
    } cases[] = {
        {"PNG",
         {.kind = InputKind::Png, .size = picture::Size{800, 600}, .mustConvert = true},
         none,
         true},
        {"photo larger than the box",
         {.kind = InputKind::Jpeg, .size = picture::Size{4000, 3000}},
         fit,
         true},
        {"photo larger, nothing asked",
         {.kind = InputKind::Jpeg, .size = picture::Size{4000, 3000}},
         none,
         false},
        {"photo within the box",
         {.kind = InputKind::Jpeg, .size = picture::Size{1600, 1200}},
         fit,
         false},
        {"photo within the box, to be turned",
         {.kind = InputKind::Jpeg,
          .size = picture::Size{1600, 1200},
          .orientation = Orientation::TurnedRight},
         fit,
         true},
        {"photo turned only by the saver",
         {.kind = InputKind::Jpeg,
          .size = picture::Size{1600, 1200},
          .orientation = Orientation::TurnedRight},
         none,
         false},
        // Within the box as stored, not once turned upright.
        {"tall photo",
         {.kind = InputKind::Jpeg,
          .size = picture::Size{3000, 2000},
          .orientation = Orientation::TurnedRight},
         PhotoOptions{picture::Size{3840, 2160}, false},
         true},
        {"GIF", {.kind = InputKind::Gif, .size = picture::Size{4000, 3000}}, fit, false},
        {"metafile", {.kind = InputKind::EnhancedMetafile}, fit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(convertedBytes(c.input, 5000, c.photo), c.converted ? 5000u : 0u);
    }
}

// Checkpoints of a save: the share once `taken` pictures are prepared, or once `done` of
// `total` bytes are written.
struct Point {
    bool writing;
    std::uint64_t at;  // pictures taken, or bytes written
    // Read only while writing; the points of the preparing stage leave it at 0.
    std::uint64_t total;
    double share;
};

// The whole is the converted bytes plus the expected output. In the mixed case that is 300 + 700,
// so the bar stands at 0.3 once the second picture is taken, and half the write adds half of the
// remaining 0.7, giving 0.65. With nothing to do, writing reports 1 instead of dividing by zero.
TEST(SaveShare, EachStepFillsTheBarByTheBytesItReadsOrWrites) {
    const struct {
        const char* name;
        std::vector<std::uint64_t> converted;
        std::uint64_t written;
        std::vector<Point> points;
    } cases[] = {
        {"all kept: prepare reads only heads",
         {0, 0, 0},
         300,
         {{false, 3, 0, 0}, {true, 150, 300, 0.5}, {true, 300, 300, 1}}},
        {"all converted: half the bytes are decoded",
         {100, 100},
         200,
         {{false, 1, 0, 0.25}, {false, 2, 0, 0.5}, {true, 100, 200, 0.75}, {true, 200, 200, 1}}},
        {"mixed",
         {0, 300, 0},
         700,
         {{false, 1, 0, 0}, {false, 2, 0, 0.3}, {false, 3, 0, 0.3}, {true, 350, 700, 0.65}}},
        // Converted pictures came out smaller than they went in: the write still ends at 1.
        {"file smaller than expected",
         {400},
         600,
         {{false, 1, 0, 0.4}, {true, 0, 300, 0.4}, {true, 150, 300, 0.7}, {true, 300, 300, 1}}},
        {"nothing", {}, 0, {{false, 0, 0, 0}, {true, 0, 0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output size given here only fixes how the bar is split. written() measures against
        // the real total: after a split at 0.4, 150 of 300 bytes gives 0.4 + 0.6 / 2 = 0.7.
        const SaveShare share(c.converted, c.written);
        for (const Point& p : c.points) {
            SCOPED_TRACE(::testing::Message() << (p.writing ? "written " : "taken ") << p.at);
            EXPECT_NEAR(p.writing ? share.written(p.at, p.total) : share.prepared(p.at), p.share,
                        1e-9);
        }
    }
}

}  // namespace
}  // namespace authoring
