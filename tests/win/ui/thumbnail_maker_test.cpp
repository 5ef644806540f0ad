#include "ui/thumbnail_maker.h"

#include <gtest/gtest.h>

#include <map>

#include "tools/media/file.h"
#include "tools/media/pictures.h"

namespace {

namespace fs = std::filesystem;

constexpr picture::Size kBox{64, 48};
constexpr media::Rgb kSea{10, 120, 200};
constexpr media::Rgb kLeaf{40, 160, 60};

struct Kind {
    const char* file;
    media::Bytes bytes;
    picture::Size thumbnail;
    media::Rgb centre;
};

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
    };
}

void expectColour(std::uint32_t pixel, media::Rgb colour, const char* file) {
    const int blue = pixel & 0xFF, green = (pixel >> 8) & 0xFF, red = (pixel >> 16) & 0xFF;
    EXPECT_NEAR(red, colour.r, 8) << file;
    EXPECT_NEAR(green, colour.g, 8) << file;
    EXPECT_NEAR(blue, colour.b, 8) << file;
}

// Every kind is made into a thumbnail of its fitted size, off this thread, and handed
// over through this thread's messages.
TEST(ThumbnailMaker, MakesAThumbnailOfEachPictureKind) {
    const fs::path base = fs::temp_directory_path() / "thumbnail-maker-test";
    fs::remove_all(base);
    fs::create_directories(base);
    const auto cases = kinds();
    for (const auto& kind : cases) ASSERT_TRUE(media::writeFile(base / kind.file, kind.bytes));
    ASSERT_TRUE(media::writeFile(base / "broken.jpg", {0xFF, 0xD8, 0xFF}));

    std::map<std::string, ui::Dib> made;
    ui::ThumbnailMaker maker(2);
    maker.OnReady = [&](const fs::path& file, picture::Size box, ui::Dib thumbnail) {
        EXPECT_EQ(box, kBox);
        made[file.filename().string()] = std::move(thumbnail);
    };
    for (const auto& kind : cases) maker.request(base / kind.file, kBox);
    maker.request(base / "broken.jpg", kBox);
    EXPECT_TRUE(made.empty());  // nothing is handed over before this thread takes its messages

    const DWORD deadline = ::GetTickCount() + 20000;
    while (made.size() < cases.size() + 1 && ::GetTickCount() < deadline) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
        ::Sleep(5);
    }
    ASSERT_EQ(made.size(), cases.size() + 1);
    EXPECT_FALSE(made["broken.jpg"]);
    for (const auto& kind : cases) {
        const ui::Dib& thumbnail = made[kind.file];
        ASSERT_TRUE(thumbnail) << kind.file;
        EXPECT_EQ(thumbnail.size(), kind.thumbnail) << kind.file;
        expectColour(thumbnail.row(thumbnail.size().height / 2)[thumbnail.size().width / 2],
                     kind.centre, kind.file);
    }
    fs::remove_all(base);
}

}  // namespace
