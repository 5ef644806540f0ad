/*
 * Checks the list of recently used files: adding and removing entries, reading stored values back,
 * and the names and captions made from an index. Paths are compared without regard to case, so one
 * file cannot take two places. The functions return a new list, which the caller must keep.
 */
#include "studio/logic/recent_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace studio {
namespace {

using Files = std::vector<std::filesystem::path>;

TEST(RecentFiles, TheLatestComesFirstOnceAndTheOldestGoesBeyondEight) {
    Files recent;
    // Nine files go into a list of eight, so the first one added drops out.
    for (char c = 'A'; c <= 'I'; ++c) recent = withRecentFile(recent, std::string("C:\\") + c + ".scr");
    ASSERT_EQ(recent.size(), kRecentFileCount);
    EXPECT_EQ(recent.front(), "C:\\I.scr");
    EXPECT_EQ(recent.back(), "C:\\B.scr");  // A is gone
    // The entry moves to the front in its new spelling, and nothing falls off the end because no
    // entry was added.
    recent = withRecentFile(recent, "c:\\e.SCR");  // the same file, as typed another way
    EXPECT_EQ(recent.size(), kRecentFileCount);
    EXPECT_EQ(recent[0], "c:\\e.SCR");
    EXPECT_EQ(recent[1], "C:\\I.scr");
    EXPECT_EQ(std::ranges::count(recent, std::filesystem::path("C:\\E.scr")), 0);
    recent = withoutRecentFile(recent, "C:\\I.SCR");
    EXPECT_EQ(recent.size(), kRecentFileCount - 1);
    EXPECT_EQ(recent[1], "C:\\H.scr");
    EXPECT_EQ(recentValueName(0), "Recent1");
    EXPECT_EQ(recentValueName(7), "Recent8");
}

TEST(RecentFiles, OnlyFullPathsAreTakenFromWhatIsReadBack) {
    // Rejected are the empty value, paths without a drive or relative to one, a share without a
    // server name, a control character and an overlong path. The rest keep their order.
    const std::vector<std::string> values = {
        "C:\\Shows\\Sea.scr",   "",  "Sea.scr", "\\Shows\\Sea.scr", "C:Sea.scr",
        "c:\\shows\\SEA.scr",  // a repeat
        "\\\\server\\share\\Hill.scr", "\\\\\\x", "D:\\Bad\x01name.scr",
        std::string("E:\\") + std::string(40000, 'a'), "z:\\Tree.scr"};
    EXPECT_EQ(recentFilesFrom(values),
              (Files{"C:\\Shows\\Sea.scr", "\\\\server\\share\\Hill.scr", "z:\\Tree.scr"}));
    EXPECT_EQ(recentFilesFrom(std::vector<std::string>(20, "C:\\a.scr")).size(), 1u);
    std::vector<std::string> many;
    for (char c = 'A'; c <= 'J'; ++c) many.push_back(std::string("C:\\") + c + ".scr");
    EXPECT_EQ(recentFilesFrom(many).size(), kRecentFileCount);
}

TEST(RecentFiles, MenuCaptionsAreNumberedAndShowAnAmpersandAsItIs) {
    // The index counts from 0 but the caption from 1. The single ampersand makes the digit the
    // access key; a doubled one is displayed as one.
    EXPECT_EQ(recentMenuCaption(0, "C:\\Shows\\Sea.scr"), "&1 C:\\Shows\\Sea.scr");
    EXPECT_EQ(recentMenuCaption(7, "C:\\Sea & Sand.scr"), "&8 C:\\Sea && Sand.scr");
}

}  // namespace
}  // namespace studio
