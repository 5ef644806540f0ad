/*
 * Checks the function that tells a plain file name from text that Windows would take as a path, a
 * device or no usable name, with one table of names to accept and one to refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/plain_file_name.h"

namespace {

// Several of these sit right beside a refused name: cons and console only begin like the device
// CON, COM10 has one digit more than COM1, and ..scr starts with dots but does not end in one.
TEST(PlainFileName, PlainNamesAreAccepted) {
    for (const wchar_t* name : {L"Glimmer Demo.scr", L"a", L"cons.scr", L"..scr", L"COM10.scr",
                                L"console.scr", L"caf\u00e9.scr"})
        EXPECT_TRUE(glimmer::isPlainFileName(name)) << name;
    EXPECT_TRUE(glimmer::isPlainFileName(std::wstring(256, L'x')));
}

// Device names are refused in either letter case and with an extension or a space after them, so
// nul.scr, Con .scr and con.scr.bak fare no better than NUL.
TEST(PlainFileName, NamesThatLeaveTheDirectoryOrAreNoFileAreRefused) {
    for (const wchar_t* name : {L"",
                                L".",
                                L"..",
                                L"..\\evil.scr",
                                L"sub\\a.scr",
                                L"sub/a.scr",
                                L"C:a.scr",
                                L"C:\\Windows\\a.scr",
                                L"\\\\server\\share\\a.scr",
                                L"a?.scr",
                                L"a*.scr",
                                L"a|b",
                                L"a\"b",
                                L"a<b",
                                L"a>b",
                                L"tab\there",
                                L"trailing.",
                                L"trailing ",
                                L"NUL",
                                L"nul.scr",
                                L"Con .scr",
                                L"con.scr.bak",
                                L"com1.scr",
                                L"LPT9",
                                L"conout$.scr"})
        EXPECT_FALSE(glimmer::isPlainFileName(name)) << name;
}

}  // namespace
