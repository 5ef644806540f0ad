// The version resource of the built programs, read back the way Explorer's properties
// and the system's prompts read it.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "glimmer_version.h"

#include "common/program_version.h"

namespace {

// The built programs are looked up in the test's own directory, whatever the current directory is.
// GetModuleFileNameW returns the length without the terminator, and the resize cuts the buffer
// down to it.
std::filesystem::path besideThisProgram(const wchar_t* name) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return std::filesystem::path(path).parent_path() / name;
}

// Gives the whole version block, or an empty vector if the program is missing or has no version
// resource, so callers have one thing to check.
std::vector<BYTE> versionInfo(const std::filesystem::path& program) {
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(program.c_str(), &handle);
    std::vector<BYTE> info(size);
    if (size == 0 || !::GetFileVersionInfoW(program.c_str(), 0, size, info.data())) info.clear();
    return info;
}

// The key names the string table for US English (0409) in Unicode (04B0, code page 1200).
// VerQueryValueW returns a pointer into info, so the text is copied out; a missing or empty value
// gives an empty string.
std::wstring stringValue(std::vector<BYTE>& info, const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = L"\\StringFileInfo\\040904B0\\" + name;
    if (!::VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return {};
    return static_cast<const wchar_t*>(value);
}

// Widens char by char without decoding, which keeps the text only if it is ASCII.
std::wstring widen(const char* text) { return std::wstring(text, text + strlen(text)); }

}  // namespace

TEST(VersionResource, BothProgramsSayWhatTheyAreAndWhichVersion) {
    const struct {
        const wchar_t* program;
        const wchar_t* description;
    } programs[] = {
        {L"saver.exe", L"Glimmerbox picture screen saver"},
        {L"setup.exe", L"Glimmerbox screen saver installer"},
    };
    for (const auto& p : programs) {
        SCOPED_TRACE(testing::Message() << "program: " << besideThisProgram(p.program).string());
        std::vector<BYTE> info = versionInfo(besideThisProgram(p.program));
        // Stops here if there is no block, since every query below reads from it.
        ASSERT_FALSE(info.empty());

        const struct {
            const wchar_t* name;
            std::wstring expected;
        } strings[] = {
            {L"FileDescription", p.description},
            {L"ProductName", L"Glimmerbox"},
            {L"CompanyName", widen(GLIMMER_COMPANY_NAME)},
            {L"FileVersion", widen(GLIMMER_VERSION)},
            {L"ProductVersion", widen(GLIMMER_VERSION)},
            {L"OriginalFilename", p.program},
            {L"LegalCopyright", widen(GLIMMER_COPYRIGHT)},
        };
        for (const auto& s : strings) {
            // The name is narrowed for the trace message, so a failure says which value differs.
            SCOPED_TRACE(testing::Message() << "value: " << std::string(s.name, s.name + wcslen(s.name)));
            EXPECT_EQ(stringValue(info, s.name), s.expected);
        }

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // The root path returns the fixed part, which holds the version as numbers and not as
        // text.
        ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
        EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
        // MAKELONG takes the low word first, so major lands in the high word: a version 1.2.3
        // gives 0x00010002 here and 0x00030000 in the next field, whose low word stays 0.
        EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(GLIMMER_VERSION_MINOR, GLIMMER_VERSION_MAJOR));
        EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, GLIMMER_VERSION_PATCH));
        EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
        EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    }
}

// The portable reader that glimmerpack inspect uses finds the same number in the files.
TEST(VersionResource, ThePortableReaderFindsTheSameVersion) {
    for (const wchar_t* program : {L"saver.exe", L"setup.exe"}) {
        SCOPED_TRACE(testing::Message() << "program: " << besideThisProgram(program).string());
        auto file = glimmer::FileSource::open(besideThisProgram(program));
        ASSERT_TRUE(file);
        auto version = glimmer::readProgramVersion(**file);
        ASSERT_TRUE(version) << version.error().message();
        // Two separate outcomes: the check above says the file could be read without error, this
        // one that a version was found in it.
        ASSERT_TRUE(*version);
        EXPECT_EQ((*version)->text(), GLIMMER_VERSION);
    }
}
