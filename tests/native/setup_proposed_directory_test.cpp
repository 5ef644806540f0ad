/*
 * Checks three decisions made around installing: which directory to propose, whether a chosen
 * directory is the per-user one, and which form of the saver's path to register. The per-user
 * directory is "Screen Savers" under the local application data folder; the first rule falls back
 * to it and the second must recognise it again. Facts about the system, such as whether a
 * directory is writable, are passed in as arguments, so the outcome does not depend on the machine
 * running the tests.
 */
#include <gtest/gtest.h>

#include "setup/logic/proposed_directory.h"
#include "setup/logic/registered_path.h"

namespace {

constexpr wchar_t kWindows[] = L"C:\\WINDOWS";
constexpr wchar_t kLocal[] = L"C:\\Users\\Ann\\AppData\\Local";

TEST(SetupProposedDirectory, TheWindowsDirectoryUnlessNoFileCanBeCreatedThere) {
    // A writable Windows directory wins whatever the per-user folder is. A folder that already
    // ends in a backslash gets no second one: "D:\" becomes "D:\Screen Savers".
    struct Case {
        bool windowsWritable;
        const wchar_t* localAppData;
        const wchar_t* proposed;
    } const cases[] = {
        {true, kLocal, kWindows},
        {false, kLocal, L"C:\\Users\\Ann\\AppData\\Local\\Screen Savers"},
        {false, L"C:\\Users\\Ann\\AppData\\Local\\",
         L"C:\\Users\\Ann\\AppData\\Local\\Screen Savers"},
        {false, L"D:\\", L"D:\\Screen Savers"},
        {true, L"", kWindows},
        // No per-user folder to fall back to: the installation then reports its failure.
        {false, L"", kWindows},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setup::proposedDirectory(kWindows, c.windowsWritable, c.localAppData), c.proposed)
            << "writable " << c.windowsWritable << ", local application data " << c.localAppData;
}

TEST(SetupProposedDirectory, OnlyThePerUserFolderIsCreatedOnInstall) {
    // One trailing backslash is tolerated, two are not, and the parent, a subfolder or another
    // user's folder does not match. With no local application data nothing may match, not even
    // "\Screen Savers", which joining onto an empty text could produce.
    struct Case {
        const wchar_t* directory;
        const wchar_t* localAppData;
        bool perUser;
    } const cases[] = {
        {L"C:\\Users\\Ann\\AppData\\Local\\Screen Savers", kLocal, true},
        {L"C:\\Users\\Ann\\AppData\\Local\\Screen Savers\\", kLocal, true},
        {L"C:\\Users\\Ann\\AppData\\Local\\Screen Savers\\\\", kLocal, false},
        {L"C:\\Users\\Ann\\AppData\\Local\\Screen Savers\\Other", kLocal, false},
        {L"C:\\Users\\Ann\\AppData\\Local", kLocal, false},
        {L"C:\\Users\\Bob\\AppData\\Local\\Screen Savers", kLocal, false},
        {kWindows, kLocal, false},
        {L"Screen Savers", L"", false},
        {L"\\Screen Savers", L"", false},
        {L"", L"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setup::isPerUserDirectory(c.directory, c.localAppData), c.perUser)
            << "directory " << c.directory << ", local application data " << c.localAppData;
}

TEST(SetupRegisteredPath, TheShortFormWhereTheVolumeGivesOneElseTheLongPath) {
    // The long path has spaces in both the folder and the file name; the short form in the first
    // case has none.
    const std::wstring target = L"C:\\Users\\Ann\\AppData\\Local\\Screen Savers\\Glimmer Demo.scr";
    struct Case {
        std::wstring shortPath;
        std::wstring registered;
    } const cases[] = {
        {L"C:\\Users\\Ann\\AppData\\Local\\SCREEN~1\\GLIMME~1.SCR",
         L"C:\\Users\\Ann\\AppData\\Local\\SCREEN~1\\GLIMME~1.SCR"},
        {target, target},  // no short names on the volume: the long form comes back
        {L"", target},     // or the call fails
    };
    for (const Case& c : cases)
        EXPECT_EQ(setup::registeredPath(target, c.shortPath), c.registered) << c.shortPath;
}

}  // namespace
