// Pictures as Studio shows them, told by their bytes: a thumbnail of every kind, the
// converted kinds included, and the look they will have once saved.
#include "studio/shown_picture.h"

#include <gtest/gtest.h>

#include <map>

#include "studio_fixtures.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "ui/picture_frame.h"
#include "ui/thumbnail_maker.h"

namespace {

namespace fs = std::filesystem;

constexpr picture::Size kBox{64, 48};
constexpr media::Rgb kSea{10, 120, 200};
constexpr media::Rgb kLeaf{40, 160, 60};
constexpr media::Rgb kRed{255, 0, 0}, kWhite{255, 255, 255};

struct Kind {
    const char* file;
    media::Bytes bytes;
    picture::Size thumbnail;
    media::Rgb centre;
    std::optional<media::Rgb> topLeft;
};

media::Bytes fixture(const char* name) { return kFixtures.at(name); }

media::Bytes jpegWithThumbnail(media::Canvas photo, media::Canvas embedded,
                               std::optional<std::uint16_t> orientation = std::nullopt) {
    return media::encode(media::Jpeg{
        .canvas = photo,
        .exif = media::Exif{.orientation = orientation,
                            .thumbnail = media::encode(media::Jpeg{embedded})}});
}

std::vector<Kind> kinds() {
    const auto sea = [](int w, int h) { return media::Canvas::solid(w, h, kSea); };
    const auto leaf = [](int w, int h) { return media::Canvas::solid(w, h, kLeaf); };
    return {
        {"plain.jpg", media::encode(media::Jpeg{sea(640, 480)}), {64, 48}, kSea},
        // The EXIF thumbnail is what is shown, turned as the photo is.
        {"thumbnail.jpg", jpegWithThumbnail(sea(640, 480), leaf(160, 120)), {64, 48}, kLeaf},
        {"turned.jpg", jpegWithThumbnail(sea(640, 480), leaf(160, 120), 6), {36, 48}, kLeaf},
        // Padded to other proportions: the photo itself is decoded.
        {"padded.jpg", jpegWithThumbnail(sea(600, 400), leaf(160, 120)), {64, 43}, kSea},
        {"hill.gif", media::encode(media::Gif{sea(200, 100), {{0, 0, 0}, kSea}, {}}), {64, 32}, kSea},
        {"wide.bmp", media::encode(media::Bmp{sea(300, 150)}), {64, 32}, kSea},
        {"small.ico", media::encode(media::Ico{sea(32, 32)}), {32, 32}, kSea},
        {"drawing.wmf", media::encode(media::Wmf{sea(120, 90)}), {64, 48}, kSea},
        {"drawing.emf", media::encode(media::Emf{sea(120, 90)}), {64, 48}, kSea},
        // Converted kinds, decoded by the authoring library: 16 x 16 in quadrants red,
        // green / blue, white; a thumbnail is never larger than its picture.
        {"quadrants.png", fixture("quadrants.png"), {16, 16}, kWhite, kRed},
        {"quadrants.webp", fixture("quadrants.webp"), {16, 16}, kWhite, kRed},
        {"quadrants.heic", fixture("quadrants.heic"), {16, 16}, kWhite, kRed},
        {"sea-wide.png", fixture("sea-wide.png"), {64, 32}, kSea},
        // Names that lie: the bytes decide.
        {"png-named.jpg", fixture("quadrants.png"), {16, 16}, kWhite, kRed},
        {"jpeg-named.png", media::encode(media::Jpeg{sea(640, 480)}), {64, 48}, kSea},
        {"gif-named.bmp", media::encode(media::Gif{sea(200, 100), {{0, 0, 0}, kSea}, {}}), {64, 32},
         kSea},
    };
}

void expectColour(std::uint32_t pixel, media::Rgb colour, const std::string& what) {
    const int blue = pixel & 0xFF, green = (pixel >> 8) & 0xFF, red = (pixel >> 16) & 0xFF;
    EXPECT_NEAR(red, colour.r, 8) << what;
    EXPECT_NEAR(green, colour.g, 8) << what;
    EXPECT_NEAR(blue, colour.b, 8) << what;
}

// Every kind is made into a thumbnail of its fitted size, off this thread, and handed
// over through this thread's messages.
TEST(StudioThumbnails, MakesAThumbnailOfEachPictureKind) {
    const fs::path base = fs::temp_directory_path() / "studio-thumbnails-test";
    fs::remove_all(base);
    fs::create_directories(base);
    const auto cases = kinds();
    for (const auto& kind : cases) ASSERT_TRUE(media::writeFile(base / kind.file, kind.bytes));
    ASSERT_TRUE(media::writeFile(base / "broken.jpg", {0xFF, 0xD8, 0xFF}));
    ASSERT_TRUE(media::writeFile(base / "notes.png", {'h', 'e', 'l', 'l', 'o'}));
    const std::vector<std::string> refused = {"broken.jpg", "notes.png"};

    std::map<std::string, ui::Dib> made;
    ui::ThumbnailMaker maker(studio::makeThumbnail, 2);
    maker.OnReady = [&](const fs::path& file, picture::Size box, ui::Dib thumbnail) {
        EXPECT_EQ(box, kBox);
        made[file.filename().string()] = std::move(thumbnail);
    };
    for (const auto& kind : cases) maker.request(base / kind.file, kBox);
    for (const auto& name : refused) maker.request(base / name, kBox);
    EXPECT_TRUE(made.empty());  // nothing is handed over before this thread takes its messages

    const std::size_t all = cases.size() + refused.size();
    const DWORD deadline = ::GetTickCount() + 20000;
    while (made.size() < all && ::GetTickCount() < deadline) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
        ::Sleep(5);
    }
    ASSERT_EQ(made.size(), all);
    for (const auto& name : refused) EXPECT_FALSE(made[name]) << name;
    for (const auto& kind : cases) {
        const ui::Dib& thumbnail = made[kind.file];
        ASSERT_TRUE(thumbnail) << kind.file;
        EXPECT_EQ(thumbnail.size(), kind.thumbnail) << kind.file;
        expectColour(thumbnail.row(thumbnail.size().height / 2)[thumbnail.size().width / 2],
                     kind.centre, kind.file);
        if (kind.topLeft) expectColour(thumbnail.row(1)[1], *kind.topLeft, kind.file);
    }
    fs::remove_all(base);
}

// The saver's steps on a converted picture: transparency composed over the gradient's
// start colour, then the fit; a JPEG that the fit shrinks is shown at its fitted size,
// still decoded when rendered, in eighths.
TEST(ShownPicture, LooksAsTheSaverWillHaveIt) {
    const fs::path base = fs::temp_directory_path() / "studio-shown-picture-test";
    fs::remove_all(base);
    fs::create_directories(base);
    ASSERT_TRUE(media::writeFile(base / "clear-half.png", fixture("clear-half.png")));
    ASSERT_TRUE(media::writeFile(base / "wide.jpg",
                                 media::encode(media::Jpeg{media::Canvas::solid(800, 400, kSea)})));
    const auto rendered = [](const ui::Picture& picture) {
        ui::Dib image(picture.size().width, picture.size().height);
        EXPECT_TRUE(picture.renderInto(image));
        return image;
    };

    const std::uint32_t leafMatte = kLeaf.r | kLeaf.g << 8 | kLeaf.b << 16;
    const auto png = studio::loadShownPicture(base / "clear-half.png", {leafMatte, std::nullopt});
    ASSERT_TRUE(png) << png.error().message();
    ASSERT_EQ(png->size(), (picture::Size{16, 16}));
    const ui::Dib composed = rendered(*png);
    EXPECT_TRUE(composed.opaque());
    expectColour(composed.row(8)[2], {0, 0, 255}, "the opaque half");
    expectColour(composed.row(8)[13], kLeaf, "the transparent half, over the matte");
    const auto fittedPng = studio::loadShownPicture(base / "clear-half.png", {0, {{8, 4}}});
    ASSERT_TRUE(fittedPng);
    EXPECT_EQ(fittedPng->size(), (picture::Size{4, 4}));

    const auto jpeg = studio::loadShownPicture(base / "wide.jpg", {0, {{200, 200}}});
    ASSERT_TRUE(jpeg) << jpeg.error().message();
    EXPECT_EQ(jpeg->size(), (picture::Size{200, 100}));
    EXPECT_TRUE(jpeg->scalable());
    const ui::Dib whole = rendered(*jpeg);
    for (const auto& [x, y] : {std::pair{0, 0}, {100, 50}, {199, 99}})
        expectColour(whole.row(y)[x], kSea, "fitted JPEG at " + std::to_string(x));
    // Centred in a smaller view, only the part shown is rendered, at the fitted size.
    ui::Dib scratch;
    const auto frame = ui::renderFrame(*jpeg, {{50, 40}}, {}, scratch);
    ASSERT_TRUE(frame) << frame.error().message();
    EXPECT_EQ(frame->whole, (picture::Size{200, 100}));
    EXPECT_EQ(frame->image.size(), (picture::Size{50, 40}));
    expectColour(frame->image.row(20)[25], kSea, "centred part");

    const auto unfitted = studio::loadShownPicture(base / "wide.jpg", {0, {{3840, 2160}}});
    ASSERT_TRUE(unfitted);
    EXPECT_EQ(unfitted->size(), (picture::Size{800, 400}));
    fs::remove_all(base);
}

}  // namespace
