/*
 * Checks three decisions of a screen saver's host as plain functions on numbers and strings:
 * whether a window message asks to start a screen saver, which window handle an argument gives for
 * the preview and for the password owner, and which path leads to MPR.DLL.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "saver/logic/host_arguments.h"
#include "saver/logic/password_library.h"
#include "saver/logic/system_command.h"

namespace {

// Windows uses the low four bits of a system command itself, so 0xF140, 0xF143 and 0xF14F are the
// same command and 0xF150 is the next one. Masking 0x1F140 with 0xFFF0 gives 0xF140 as well.
TEST(ScreenSaveCommand, OnlyTheSystemCommandToStartAScreenSaver) {
    constexpr unsigned kSysCommand = 0x0112;
    const struct {
        unsigned message;
        std::uintptr_t command;
        bool refused;
    } cases[] = {
        {kSysCommand, 0xF140, true},  {kSysCommand, 0xF143, true},
        {kSysCommand, 0xF14F, true},  {kSysCommand, 0xF150, false},  // SC_HOTKEY
        {kSysCommand, 0xF060, false},                                // SC_CLOSE
        {kSysCommand, 0xF020, false},                                // SC_MINIMIZE
        {kSysCommand, 0x1F140, true},                                // only the low 16 bits count
        {0x0111, 0xF140, false},                                     // WM_COMMAND
    };
    for (const auto& c : cases)
        EXPECT_EQ(saver::isScreenSaveCommand(c.message, c.command), c.refused)
            << std::hex << c.message << " " << c.command;
}

// Both functions read the same argument but differ in two places. Text that is no number gives no
// preview parent but owner 0, and -1 gives no preview parent yet passes through as the owner.
// Other numbers, 0 and -2 among them, come out the same from both.
TEST(HostArguments, PreviewParentAndPasswordOwner) {
    const struct {
        const char* argument;
        std::optional<std::int32_t> previewParent;
        std::int32_t passwordOwner;
    } cases[] = {
        {"1234", 1234, 1234},
        {"", std::nullopt, 0},
        {"abc", std::nullopt, 0},
        {"-1", std::nullopt, -1},
        {"-2", -2, -2},
        {"0", 0, 0},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, 0},
        {"12ab", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saver::previewParentHandle(c.argument), c.previewParent) << c.argument;
        EXPECT_EQ(saver::passwordOwnerHandle(c.argument), c.passwordOwner) << c.argument;
    }
}

// A drive root already ends in a backslash and gets no second one. The empty directory gets none
// either, because a leading backslash would turn the bare name into a path from the root of the
// drive.
TEST(PasswordLibrary, BackslashAddedOnlyWhereMissing) {
    const struct {
        const wchar_t* directory;
        const wchar_t* path;
    } cases[] = {
        {L"C:\\WINDOWS\\system32", L"C:\\WINDOWS\\system32\\MPR.DLL"},
        {L"C:\\", L"C:\\MPR.DLL"},
        {L"", L"MPR.DLL"},
    };
    for (const auto& c : cases) EXPECT_EQ(saver::passwordLibraryPath(c.directory), c.path);
}

}  // namespace
