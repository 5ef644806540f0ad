// The private Wine prefix and display that every Windows test runs in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "ui/handles.h"

TEST(WineEnvironment, WindowsAreUnmanagedSoFullScreenExitsAreQuick) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\X11 Driver", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char value[8] = {};
    DWORD size = sizeof value;
    EXPECT_EQ(
        RegQueryValueExA(key, "Managed", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
        ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_STREQ(value, "N");
}

TEST(WineEnvironment, HasADisplayOfTheExpectedSize) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
}

// The font a face name and weight really give, by its own full name: a missing font would
// be replaced silently by another one under the asked name.
std::wstring fullFontName(const wchar_t* face, int weight) {
    LOGFONTW wanted{};
    wanted.lfHeight = -11;
    wanted.lfWeight = weight;
    wanted.lfCharSet = DEFAULT_CHARSET;  // Marlett holds symbols, not letters
    wcscpy_s(wanted.lfFaceName, face);
    const ui::OwnedFont font(::CreateFontIndirectW(&wanted));
    const ui::WindowDC screen(nullptr);
    const ui::SelectedObject selected(screen.get(), font.get());
    const UINT size = ::GetOutlineTextMetricsW(screen.get(), 0, nullptr);
    if (size == 0) return {};
    std::vector<char> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    ::GetOutlineTextMetricsW(screen.get(), size, metrics);
    return reinterpret_cast<const wchar_t*>(buffer.data() +
                                            reinterpret_cast<size_t>(metrics->otmpFullName));
}

TEST(WineEnvironment, WinesOwnDialogFontsAreThereSoWindowsLookAsDesigned) {
    using testing::HasSubstr;
    EXPECT_THAT(fullFontName(L"Tahoma", FW_NORMAL), HasSubstr(L"Tahoma"));
    EXPECT_THAT(fullFontName(L"Tahoma", FW_BOLD), HasSubstr(L"Tahoma Bold"));
    EXPECT_THAT(fullFontName(L"Marlett", FW_NORMAL), HasSubstr(L"Marlett"));
}
