// Studio decodes a picture as what its bytes say it is: a name that lies about the kind
// changes nothing, and a file of no accepted kind is refused with its name.
#include "studio/logic/picture_file.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/native/test_directory.h"
#include "tools/media/file.h"
#include "tools/media/photos/photos.h"
#include "tools/media/pictures.h"

namespace studio {
namespace {

namespace fs = std::filesystem;
using authoring::InputKind;

// Writes each case under its name, reads it with readPicture, and compares the kind found, the
// need to convert and the bytes, or else the refusal.
TEST(StudioPictureFile, KindComesFromTheBytesNotTheName) {
    const fs::path dir = glimmer::testing::freshTestDirectory("glimmer-studio-picture-");
    // One flat colour, so the GIF case needs just two palette entries, the second being this
    // colour.
    const auto canvas = media::Canvas::solid(40, 30, {10, 120, 200});
    struct Case {
        const char* name;
        media::Bytes bytes;
        std::optional<InputKind> kind;  // none: refused
        bool mustConvert = false;
        const char* refusal = "";
    };
    // PNG and WebP contents must be converted while JPEG and GIF contents need not be, whatever
    // the extension. cut.png has the whole eight-byte PNG signature and two bytes more, so a
    // correct signature alone is not enough to be accepted.
    const Case cases[] = {
        {"photo.jpg", media::encode(media::Png{canvas}), InputKind::Png, true},
        {"photo.png", media::encode(media::Jpeg{canvas}), InputKind::Jpeg},
        {"photo.heic", media::encode(media::Webp{canvas}), InputKind::Webp, true},
        {"photo.bmp", media::encode(media::Gif{canvas, {{0, 0, 0}, {10, 120, 200}}, {}}),
         InputKind::Gif},
        {"notes.jpg", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, std::nullopt,
         false, "notes.jpg: not a picture of an accepted kind"},
        {"cut.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}, std::nullopt, false,
         "cut.png: "},
        {"empty.jpg", {}, std::nullopt, false, "empty.jpg: empty file"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(media::writeFile(dir / c.name, c.bytes));
        const auto read = readPicture(dir / c.name);
        if (!c.kind) {
            ASSERT_FALSE(read) << c.name;
            // rfind with position 0 tests for a prefix. For cut.png only the name and colon are
            // fixed, and the wording after them is free.
            EXPECT_EQ(read.error().message().rfind(c.refusal, 0), 0u)
                << c.name << ": " << read.error().message();
            continue;
        }
        ASSERT_TRUE(read) << c.name << ": " << read.error().message();
        EXPECT_EQ(read->input.kind, *c.kind) << c.name;
        EXPECT_EQ(read->input.mustConvert, c.mustConvert) << c.name;
        // The file's own bytes come back even when mustConvert is set: readPicture reports the
        // need and leaves the conversion undone.
        EXPECT_EQ(read->bytes, c.bytes) << c.name;
    }
    const auto missing = readPicture(dir / "gone.png");
    ASSERT_FALSE(missing);
    // The message names the file without its folder.
    EXPECT_EQ(missing.error().message(), "gone.png: cannot read this file");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace studio
