// The last step of an installation can still fail after the saver file took the target's
// name (its short path, the registry): what was there before must come back.
#include "setup/target_replacement.h"

#include <gtest/gtest.h>

#include "tests/win/setup/installer_fixture.h"

namespace {

// Each test starts with a finished file holding "new" and no target. The directory's name is
// fixed, so SetUp clears what an interrupted run may have left, and two runs at once would disturb
// each other.
struct TargetReplacementTest : testing::Test {
    fs::path directory = fs::temp_directory_path() / "glimmer-replacement";
    fs::path target = directory / "Saver.scr";
    fs::path finished = directory / "finished.tmp";

    void SetUp() override {
        fs::remove_all(directory);
        fs::create_directories(directory);
        writeBytes(finished, {'n', 'e', 'w'});
    }
    void TearDown() override { fs::remove_all(directory); }

    // The directory is handed over with its trailing backslash.
    std::wstring dir() const { return directory.wstring() + L"\\"; }
    glimmer::Status replace(setup::TargetReplacement& replacement) const {
        return replacement.replace(finished.wstring(), target.wstring(), dir());
    }
    // Directory order is unspecified, so the tests compare the names only when one entry is
    // expected, and otherwise just the count.
    std::vector<fs::path> files() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(directory))
            names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(TargetReplacementTest, WithoutCommitTheEarlierFileComesBack) {
    writeBytes(target, {'o', 'l', 'd'});
    {
        // The inner scope matters: without a commit, the earlier file is put back when
        // `replacement` is destroyed, so the checks must come after the closing brace.
        setup::TargetReplacement replacement;
        ASSERT_TRUE(replace(replacement));
    }
    EXPECT_EQ(readBytes(target), (Bytes{'o', 'l', 'd'}));
    // One name left means that neither finished.tmp nor a set-aside copy of the old file stays
    // behind.
    EXPECT_EQ(files(), std::vector<fs::path>{"Saver.scr"});
}

TEST_F(TargetReplacementTest, WithoutCommitAndNoEarlierFileNothingStays) {
    {
        setup::TargetReplacement replacement;
        ASSERT_TRUE(replace(replacement));
    }
    EXPECT_TRUE(files().empty());
}

TEST_F(TargetReplacementTest, CommitKeepsTheNewFileAlone) {
    writeBytes(target, {'o', 'l', 'd'});
    {
        setup::TargetReplacement replacement;
        ASSERT_TRUE(replace(replacement));
        // The commit makes the new file final, so the end of the scope no longer brings "old"
        // back.
        replacement.commit();
    }
    EXPECT_EQ(readBytes(target), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(files(), std::vector<fs::path>{"Saver.scr"});
}

TEST_F(TargetReplacementTest, ADirectoryOfThatNameIsNeitherMovedNorReplaced) {
    // The target's name is taken by a directory instead of a file.
    fs::create_directories(target);
    {
        setup::TargetReplacement replacement;
        const glimmer::Status replaced = replace(replacement);
        // The status must be a failure before its error may be read.
        ASSERT_FALSE(replaced);
        EXPECT_EQ(replaced.error().detail, "the saver file cannot replace the target");
    }
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(fs::exists(finished));
    // The two entries are the directory Saver.scr and the untouched finished.tmp: a refused
    // replacement leaves the finished file to its caller.
    EXPECT_EQ(files().size(), 2u);
}

}  // namespace
