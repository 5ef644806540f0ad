// The header checks that run before GDI and giflib see a picture: every sound picture of
// the hostile table passes, every lie in it is refused with its type named, and no cut
// of a sound picture reads past its bytes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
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

using Check = std::function<void(picture::FileBytes)>;

struct TypeCheck {
    const char* messagePrefix;
    Check check;
};

// The portable part of each type's handling, as the decoders run it. JPEG has none
// beyond its size: libjpeg reads its headers.
const std::map<std::string, TypeCheck>& checksByExtension() {
    static const std::map<std::string, TypeCheck> checks = {
        {".bmp", {"bitmap: ", [](picture::FileBytes f) { picture::checkBitmapFile(f); }}},
        {".ico", {"icon: ", [](picture::FileBytes f) { picture::checkIconFile(f); }}},
        {".wmf", {"metafile: ", [](picture::FileBytes f) { picture::checkWindowsMetafile(f); }}},
        {".emf",
         {"enhanced metafile: ", [](picture::FileBytes f) { picture::checkEnhancedMetafile(f); }}},
        {".gif",
         {"GIF: ",
          [](picture::FileBytes f) {
              const picture::GifLayout layout = picture::checkGifFile(f);
              picture::GifFrameReader reader(f, layout);
              reader.readRows([](int, std::span<const std::uint8_t>) {});
          }}},
    };
    return checks;
}

TEST(PictureChecks, SoundPicturesPassAndEveryLieIsRefused) {
    for (const hostile::Picture& picture : hostile::pictures()) {
        const auto found = checksByExtension().find(picture.extension);
        if (found == checksByExtension().end()) continue;
        SCOPED_TRACE(picture.name);
        const TypeCheck& type = found->second;
        if (picture.outcome == hostile::Outcome::Shown) {
            EXPECT_NO_THROW(type.check(picture.bytes));
            continue;
        }
        try {
            type.check(picture.bytes);
            ADD_FAILURE() << "not refused";
        } catch (const picture::PictureError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(type.messagePrefix, 0), 0u) << error.what();
        }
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
            try {
                found->second.check(cut);
            } catch (const picture::PictureError&) {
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
            const picture::GifLayout layout = picture::checkGifFile(picture.bytes);
            EXPECT_EQ(layout.left, c.left);
            EXPECT_EQ(layout.top, c.top);
            EXPECT_EQ(layout.width, c.width);
            EXPECT_EQ(layout.height, c.height);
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
        if (c.refused) {
            EXPECT_THROW(picture::checkJpegData(c.width, c.height, c.fileBytes, c.arithmetic),
                         picture::PictureError);
        } else {
            EXPECT_NO_THROW(picture::checkJpegData(c.width, c.height, c.fileBytes, c.arithmetic));
        }
    }
}

}  // namespace
