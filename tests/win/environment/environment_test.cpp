// The private Wine prefix and display that every Windows test runs in.
#include <gtest/gtest.h>
#include <windows.h>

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
