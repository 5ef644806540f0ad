/*
 * Checks how a temporary file's name is put together: the base, the process id as eight upper-case
 * hexadecimal digits, then the extension unchanged. The fixed width of the number keeps the names
 * of two running instances apart even when an extension itself begins with digits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "saver/logic/temporary_name.h"

TEST(TemporaryFileName, PrefixThenTheInstanceThenTheExtensionLast) {
    const struct {
        const wchar_t* base;
        std::uint32_t processId;
        const wchar_t* ext;
        const wchar_t* name;
    } cases[] = {
        {L"SSIMG", 0x1A4, L".jpg", L"SSIMG000001A4.jpg"},
        {L"SSBG", 0x1A4, L".bmp", L"SSBG000001A4.bmp"},
        {L"SSSND", 0x1A4, L".mid", L"SSSND000001A4.mid"},
        {L"SSIMG", 0, L".JPEG", L"SSIMG00000000.JPEG"},
        {L"SSIMG", 0xFFFFFFFF, L".gif", L"SSIMGFFFFFFFF.gif"},
        {L"SSIMG", 0x20, L"", L"SSIMG00000020"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << c.processId << c.ext);
        const std::wstring name = saver::temporaryFileName(c.base, c.processId, c.ext);
        EXPECT_EQ(name, c.name);
        // The path library must find the same extension that was passed in, including an empty
        // one, so nothing before it may contain a dot.
        EXPECT_EQ(std::filesystem::path(name).extension().wstring(), c.ext)
            << "the decoder is chosen by this extension";
    }
}

// Extensions come from the package, whatever it stores: none of them may let one
// instance's name be another's.
TEST(TemporaryFileName, TwoInstancesNeverShareAName) {
    // Several of these begin with hexadecimal digits on purpose. Without padding, id 0x12 with
    // "0.bmp" and id 0x120 with ".bmp" would both end in "120.bmp"; with eight digits they differ
    // in length.
    const wchar_t* const extensions[] = {L".bmp",  L"1.bmp", L"0.bmp", L"A.gif",
                                         L"..ico", L"",      L"1",     L"12345"};
    const std::uint32_t processIds[] = {0x1, 0x12, 0x120, 0x121, 0xA, 0x1A, 0x10000000};
    std::set<std::wstring> names;
    std::size_t made = 0;
    for (const wchar_t* base : {L"SSIMG", L"SSBG", L"SSSND"}) {
        for (const std::uint32_t processId : processIds) {
            for (const wchar_t* ext : extensions) {
                names.insert(saver::temporaryFileName(base, processId, ext));
                ++made;
            }
        }
    }
    // The set drops duplicates, so 3 bases, 7 ids and 8 extensions must leave 168 names.
    EXPECT_EQ(names.size(), made);
}
