// The header checks that run before GDI and giflib see a picture: every sound picture of
// the hostile table passes, every lie in it is refused with its type named and its place
// in the file, and no cut of a sound picture reads past its bytes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "picture/bitmap_file.h"
#include "picture/enhanced_metafile.h"
#include "picture/gif_file.h"
#include "picture/gif_frame_reader.h"
#include "picture/icon_file.h"
#include "picture/jpeg_data.h"
#include "picture/windows_metafile.h"
#include "tests/hostile/hostile_pictures.h"

namespace {

using Check = std::function<glimmer::Status(picture::FileBytes)>;

template <class T>
glimmer::Status statusOf(const glimmer::Result<T>& result) {
    if (!result) return result.error();
    return {};
}

struct TypeCheck {
    const char* contextPrefix;
    Check check;
};

// The portable part of each type's handling, as the decoders run it. JPEG has none
// beyond its size: libjpeg reads its headers.
const std::map<std::string, TypeCheck>& checksByExtension() {
    static const std::map<std::string, TypeCheck> checks = {
        {".bmp",
         {"bitmap: ", [](picture::FileBytes f) { return statusOf(picture::checkBitmapFile(f)); }}},
        {".ico",
         {"icon: ", [](picture::FileBytes f) { return statusOf(picture::checkIconFile(f)); }}},
        {".wmf",
         {"metafile: ",
          [](picture::FileBytes f) { return statusOf(picture::checkWindowsMetafile(f)); }}},
        {".emf",
         {"enhanced metafile: ",
          [](picture::FileBytes f) { return statusOf(picture::checkEnhancedMetafile(f)); }}},
        {".gif",
         {"GIF: ",
          [](picture::FileBytes f) -> glimmer::Status {
              const auto layout = picture::checkGifFile(f);
              if (!layout) return layout.error();
              auto reader = picture::GifFrameReader::open(f, *layout);
              if (!reader) return reader.error();
              return (*reader)->readRows([](int, std::span<const std::uint8_t>) {});
          }}},
    };
    return checks;
}

const hostile::Picture& hostilePicture(const std::string& name) {
    static const std::vector<hostile::Picture> all = hostile::pictures();
    for (const hostile::Picture& picture : all) {
        if (picture.name == name) return picture;
    }
    throw std::logic_error("no hostile picture " + name);
}

TEST(PictureChecks, SoundPicturesPassAndEveryLieIsRefused) {
    for (const hostile::Picture& picture : hostile::pictures()) {
        const auto found = checksByExtension().find(picture.extension);
        if (found == checksByExtension().end()) continue;
        SCOPED_TRACE(picture.name);
        const TypeCheck& type = found->second;
        const glimmer::Status checked = type.check(picture.bytes);
        if (picture.outcome == hostile::Outcome::Shown) {
            EXPECT_TRUE(checked) << checked.error().message();
            continue;
        }
        ASSERT_FALSE(checked) << "not refused";
        EXPECT_EQ(checked.error().kind, glimmer::ErrorKind::BadPicture);
        EXPECT_EQ(checked.error().context.rfind(type.contextPrefix, 0), 0u)
            << checked.error().message();
    }
}

// The offset is in the whole file, also where the lie sits in a part read on its own (a
// bitmap header, run-length data, a metafile record).
TEST(PictureChecks, ARefusalSaysWhereInTheFileAndWhatWasRead) {
    const struct {
        const char* name;
        std::uint64_t offset;
        const char* context;
    } cases[] = {
        {"bmp-pixel-offset-past-the-end", 10, "bitmap: file header"},
        {"bmp-zero-height", 14, "bitmap: bitmap header"},
        {"bmp-literal-run-past-the-end", 64, "bitmap: literal run"},
        {"ico-image-past-the-end", 0xFFFFFF00, "icon: image"},
        {"emf-record-of-size-0", 124, "enhanced metafile: record"},
        {"wmf-polyline-of-30000-points", 70, "metafile: points"},
        {"gif-frame-of-width-0", 30, "GIF: image descriptor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const hostile::Picture& picture = hostilePicture(c.name);
        const glimmer::Status checked =
            checksByExtension().at(picture.extension).check(picture.bytes);
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.error().offset, c.offset) << checked.error().message();
        EXPECT_EQ(checked.error().context, c.context) << checked.error().message();
    }
}

TEST(PictureChecks, EveryCutOfASoundPictureIsRefusedOrPassesWithoutReadingPast) {
    for (const hostile::Picture& picture : hostile::pictures()) {
        const auto found = checksByExtension().find(picture.extension);
        if (found == checksByExtension().end() || picture.outcome != hostile::Outcome::Shown) {
            continue;
        }
        SCOPED_TRACE(picture.name);
        for (std::size_t length = 0; length < picture.bytes.size(); ++length) {
            // A copy of exactly `length` bytes, so a read past it is a read past the heap block.
            const hostile::Bytes cut(picture.bytes.begin(),
                                     picture.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            const glimmer::Status checked = found->second.check(cut);
            if (!checked) {
                EXPECT_EQ(checked.error().kind, glimmer::ErrorKind::BadPicture);
            }
        }
    }
}

TEST(PictureChecks, AGifIsTheScreenCutToWhatItsFramesCover) {
    const struct {
        const char* name;
        int left, top, width, height;
    } cases[] = {
        {"gif-sound", 0, 0, 4, 2},
        {"gif-65535-screen-around-a-small-frame", 0, 0, 4, 2},
        {"gif-65535-screen-small-frame-far-inside", 40000, 30000, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const hostile::Picture& picture : hostile::pictures()) {
            if (picture.name != c.name) continue;
            const auto layout = picture::checkGifFile(picture.bytes);
            ASSERT_TRUE(layout) << layout.error().message();
            EXPECT_EQ(layout->left, c.left);
            EXPECT_EQ(layout->top, c.top);
            EXPECT_EQ(layout->width, c.width);
            EXPECT_EQ(layout->height, c.height);
        }
    }
}

TEST(PictureChecks, AHuffmanCodedJpegNeedsABitOfItsFileForEveryBlock) {
    const struct {
        std::int64_t width, height;
        std::uint64_t fileBytes;
        bool arithmetic;
        bool refused;
    } cases[] = {
        {64, 64, 8, false, false},       // 64 blocks in 64 bits
        {64, 72, 8, false, true},        // 72 blocks
        {65, 64, 9, false, false},       // a partial block counts whole
        {8192, 8192, 400, false, true},  // a header cut off from its data
        {8192, 8192, 400, true, false},  // arithmetic coding is not bounded here
        {4000, 3000, 190000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const glimmer::Status checked =
            picture::checkJpegData(c.width, c.height, c.fileBytes, c.arithmetic);
        EXPECT_EQ(!checked, c.refused);
        if (!checked) {
            EXPECT_EQ(checked.error().kind, glimmer::ErrorKind::BadPicture);
        }
    }
}

}  // namespace
