/*
 * Runs the real system object against the user's folders and a scratch directory, checking the
 * folder it names and its test for whether files can be created somewhere.
 */
#include "ui/win32_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ui/paths.h"

namespace {

namespace fs = std::filesystem;

TEST(Win32System, NamesTheUsersLocalApplicationDataFolder) {
    ui::Win32System system;
    const std::wstring local = system.localAppDataDirectory();
    EXPECT_TRUE(ui::isExistingDirectory(local)) << local;
    // Callers can append a backslash and a name without doubling the separator.
    EXPECT_NE(local.back(), L'\\');
}

TEST(Win32System, ProbesFileCreationWithAFileThatDoesNotStay) {
    ui::Win32System system;
    // The process id keeps runs at the same time out of each other's directory.
    const fs::path scratch = fs::temp_directory_path() /
                             ("glimmer probe test " + std::to_string(::GetCurrentProcessId()));
    fs::create_directories(scratch);
    // With one file already there, the count of 1 below shows both that the probe leaves nothing
    // behind and that it removes nothing else.
    const fs::path kept = scratch / "kept.txt";
    std::ofstream(kept) << "a file of the directory's own";

    EXPECT_TRUE(system.canCreateFileIn(scratch.wstring()));
    // A trailing backslash must make no difference.
    EXPECT_TRUE(system.canCreateFileIn(scratch.wstring() + L"\\"));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch), fs::directory_iterator()), 1)
        << "the probe's files are gone, the directory's own stays";
    EXPECT_FALSE(system.canCreateFileIn((scratch / "missing").wstring()));
    EXPECT_FALSE(system.canCreateFileIn(kept.wstring())) << "a file is no directory";
    EXPECT_FALSE(system.canCreateFileIn(L""));
    // The process file system's root, closed to every user on the host.
    EXPECT_FALSE(system.canCreateFileIn(L"Z:\\proc"));
    fs::remove_all(scratch);
}

}  // namespace
