/*
 * Checks how dropped paths become a picture list, on real files under the temporary folder. A
 * dropped file keeps its place, even a missing one or one that is no picture, while a folder is
 * replaced by its own pictures in name order.
 */
#include "studio/logic/dropped_pictures.h"

#include <gtest/gtest.h>

#include <fstream>

namespace studio {
namespace {

namespace fs = std::filesystem;

TEST(DroppedPictures, NamesAreInExplorersOrder) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"2.jpg", "10.jpg"},       {"img9.jpg", "IMG10.jpg"}, {"a.jpg", "B.jpg"},
        {"Sea 2.jpg", "sea 10.jpg"}, {"x007.jpg", "x8.jpg"},    {"1.jpg", "a.jpg"},
        {"Sea.jpg", "sea.jpg"},  // same but for case: still one fixed order
    };
    // Asked both ways round, because a sort needs exactly one of the two names to come first; a
    // name never comes before itself.
    for (const auto& c : cases) {
        EXPECT_TRUE(comesBeforeByName(c.before, c.after)) << c.before << " < " << c.after;
        EXPECT_FALSE(comesBeforeByName(c.after, c.before)) << c.after << " < " << c.before;
    }
    EXPECT_FALSE(comesBeforeByName("a.jpg", "a.jpg"));
}

TEST(DroppedPictures, AFolderGivesThePicturesDirectlyInItAndFilesComeAsDropped) {
    const fs::path base = fs::temp_directory_path() / "dropped-pictures-test";
    fs::remove_all(base);
    fs::create_directories(base / "trip" / "inner");
    // Written with 10.jpg first, so the expected 1, 2, 10 cannot come from the order of creation.
    for (const char* name : {"10.jpg", "2.PNG", "notes.txt", "inner/deep.jpg", "1.heic"})
        std::ofstream(base / "trip" / name) << "x";
    std::ofstream(base / "readme.txt") << "x";
    fs::create_directories(base / "trip" / "folder.jpg");  // a folder is no picture

    const auto added = droppedPictures({base / "readme.txt", base / "trip", base / "gone.jpg"});
    EXPECT_EQ(added, (std::vector<fs::path>{base / "readme.txt", base / "trip" / "1.heic",
                                            base / "trip" / "2.PNG", base / "trip" / "10.jpg",
                                            base / "gone.jpg"}));
    fs::remove_all(base);
}

}  // namespace
}  // namespace studio
