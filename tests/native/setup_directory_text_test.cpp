/*
 * Checks the text rules for directories in setup: removing a trailing backslash from a browse
 * result, adding one where it is missing, and telling relative paths from absolute ones.
 */
#include <gtest/gtest.h>

#include "setup/logic/directory_text.h"

namespace {

struct TextCase {
    const wchar_t* input;
    const wchar_t* expected;
};

// The array is taken by reference so that its length is deduced. All cases share one check, hence
// the input in the failure text.
template <std::size_t N>
void expectEach(const TextCase (&cases)[N], std::wstring (*rule)(std::wstring)) {
    for (const TextCase& c : cases) EXPECT_EQ(rule(c.input), c.expected) << "input: " << c.input;
}

TEST(SetupDirectoryText, BrowseResultLosesOneTrailingBackslashExceptAtADriveRoot) {
    // A drive root keeps its backslash because "D:" alone means the current directory on that
    // drive. "1:\" has no drive letter and loses it.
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
    expectEach(cases, setup::trimBrowseResult);
}

TEST(SetupDirectoryText, OnlyABackslashCountsAsTheTrailingSeparator) {
    const TextCase cases[] = {
        {L"C:\\Windows", L"C:\\Windows\\"},
        {L"C:\\Windows\\", L"C:\\Windows\\"},
        {L"E:\\", L"E:\\"},
        {L"C:\\dir/", L"C:\\dir/\\"},
    };
    expectEach(cases, setup::withTrailingBackslash);
}

TEST(SetupDirectoryText, RelativeTextsAreTheOnesToResolve) {
    // "\dir" still depends on the current drive and "C:dir" on that drive's current directory, so
    // both need resolving. Empty text does not count as relative.
    for (const wchar_t* relative : {L"savers", L"..\\dir", L".", L"\\dir", L"C:dir", L"C:"})
        EXPECT_TRUE(setup::isRelativePath(relative)) << relative;
    for (const wchar_t* absolute : {L"C:\\dir", L"c:/dir", L"\\\\server\\share", L"", L"Z:\\"})
        EXPECT_FALSE(setup::isRelativePath(absolute)) << absolute;
}

}  // namespace
