#include "ui/registry.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kKey[] = L"\\Software\\Glimmerbox Tests\\Registry";

struct RegistryTest : testing::Test {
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
    registry.writeString(L"Text", L"C:\\WINDOWS\\GLIMME~1.SCR");
    registry.writeInteger(L"Number", 4000000000u);
    EXPECT_EQ(registry.readString(L"Text"), L"C:\\WINDOWS\\GLIMME~1.SCR");
    EXPECT_EQ(registry.readInteger(L"Number"), 4000000000u);
    EXPECT_TRUE(registry.valueExists(L"Text"));
    EXPECT_FALSE(registry.valueExists(L"Missing"));
}

TEST_F(RegistryTest, AReadOfTheWrongTypeOrAMissingValueFails) {
    ui::Registry registry;
    ASSERT_TRUE(registry.openKey(kKey, true));
    registry.writeString(L"Text", L"5");
    registry.writeInteger(L"Number", 5);
    EXPECT_THROW(registry.readInteger(L"Text"), ui::RegistryError);
    EXPECT_THROW(registry.readString(L"Number"), ui::RegistryError);
    EXPECT_THROW(registry.readString(L"Missing"), ui::RegistryError);
    registry.closeKey();
    EXPECT_THROW(registry.writeString(L"Text", L"x"), ui::RegistryError);
}

}  // namespace
