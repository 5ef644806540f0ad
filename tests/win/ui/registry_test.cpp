/*
 * Exercises the registry wrapper against the real current-user hive: creating keys, reading values
 * back and failing on a wrong type or a missing value. Every test works under one key, which the
 * fixture deletes afterwards.
 */
#include "ui/registry.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kKey[] = L"\\Software\\Glimmerbox Tests\\Registry";

struct RegistryTest : testing::Test {
    // Removes the whole tree after each test, so that the next one starts without the key; the
    // missing-key test depends on that.
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Glimmerbox Tests"); }
};

TEST_F(RegistryTest, OpeningAMissingKeyCreatesItOnlyWhenAsked) {
    ui::Registry registry;
    EXPECT_FALSE(registry.openKey(kKey, false));
    EXPECT_TRUE(registry.openKey(kKey, true));
    ui::Registry again;
    EXPECT_TRUE(again.openKey(kKey, false));
}

TEST_F(RegistryTest, ValuesReadBackWithTheirTypes) {
    ui::Registry registry;
    ASSERT_TRUE(registry.openKey(kKey, true));
    ASSERT_TRUE(registry.writeString(L"Text", L"C:\\WINDOWS\\GLIMME~1.SCR"));
    // Above the signed 32-bit limit of 2147483647, so a read through a signed type would show.
    ASSERT_TRUE(registry.writeInteger(L"Number", 4000000000u));
    EXPECT_EQ(registry.readString(L"Text").value(), L"C:\\WINDOWS\\GLIMME~1.SCR");
    EXPECT_EQ(registry.readInteger(L"Number").value(), 4000000000u);
    EXPECT_TRUE(registry.valueExists(L"Text"));
    EXPECT_FALSE(registry.valueExists(L"Missing"));
}

TEST_F(RegistryTest, AReadOfTheWrongTypeOrAMissingValueFails) {
    ui::Registry registry;
    ASSERT_TRUE(registry.openKey(kKey, true));
    // In UTF-16 this digit and its terminator fill four bytes, just like a DWORD, so only the
    // stored type can tell them apart.
    ASSERT_TRUE(registry.writeString(L"Text", L"5"));
    ASSERT_TRUE(registry.writeString(L"Long", L"a text longer than an integer"));
    ASSERT_TRUE(registry.writeInteger(L"Number", 5));
    const auto notAnInteger = registry.readInteger(L"Text");
    ASSERT_FALSE(notAnInteger);
    EXPECT_EQ(notAnInteger.error().context, "registry value \"Text\"");
    EXPECT_EQ(notAnInteger.error().detail, "is not an integer");
    EXPECT_FALSE(registry.readInteger(L"Long"));
    EXPECT_FALSE(registry.readString(L"Number"));
    EXPECT_FALSE(registry.readString(L"Missing"));
    // Without an open key, reads and writes fail through their results.
    ui::Registry unopened;
    EXPECT_FALSE(unopened.writeString(L"Text", L"x"));
    EXPECT_FALSE(unopened.readString(L"Text"));
}

}  // namespace
