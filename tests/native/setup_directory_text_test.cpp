#include <gtest/gtest.h>

#include "setup/logic/directory_text.h"

namespace {

struct TextCase {
    const wchar_t* input;
    const wchar_t* expected;
};

TEST(SetupDirectoryText, BrowseResultLosesOneTrailingBackslashExceptAtADriveRoot) {
    const TextCase cases[] = {
        {L"C:\\Windows", L"C:\\Windows"},
        {L"C:\\Windows\\", L"C:\\Windows"},
        {L"D:\\", L"D:\\"},
        {L"d:\\", L"d:\\"},
        {L"C:\\a\\\\", L"C:\\a\\"},
        {L"\\\\server\\share\\", L"\\\\server\\share"},
        {L"1:\\", L"1:"},
        {L"", L""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(setup::TrimBrowseResult(c.input), c.expected) << "input: " << c.input;
}

TEST(SetupDirectoryText, OnlyABackslashCountsAsTheTrailingSeparator) {
    const TextCase cases[] = {
        {L"C:\\Windows", L"C:\\Windows\\"},
        {L"C:\\Windows\\", L"C:\\Windows\\"},
        {L"E:\\", L"E:\\"},
        {L"C:\\dir/", L"C:\\dir/\\"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(setup::WithTrailingBackslash(c.input), c.expected) << "input: " << c.input;
}

TEST(SetupDirectoryText, RelativeTextsAreTheOnesToResolve) {
    for (const wchar_t* relative : {L"savers", L"..\\dir", L".", L"\\dir", L"C:dir", L"C:"})
        EXPECT_TRUE(setup::IsRelativePath(relative)) << relative;
    for (const wchar_t* absolute : {L"C:\\dir", L"c:/dir", L"\\\\server\\share", L"", L"Z:\\"})
        EXPECT_FALSE(setup::IsRelativePath(absolute)) << absolute;
}

}  // namespace
