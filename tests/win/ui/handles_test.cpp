#include "ui/handles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::filesystem::path TempFile(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

ui::OwnedFile OpenExclusive(const std::filesystem::path& path) {
    return ui::OwnedFile(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

TEST(OwnedFile, ClosesOnScopeExitAndOnMove) {
    const auto path = TempFile("glimmer-owned.tmp");
    {
        ui::OwnedFile first = OpenExclusive(path);
        ASSERT_TRUE(first);
        EXPECT_FALSE(OpenExclusive(path)) << "an unshared open file refuses a second open";
        ui::OwnedFile second = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
    }
    ui::OwnedFile again = OpenExclusive(path);
    EXPECT_TRUE(again) << "the owner closed the file when it went out of scope";
    again.reset();
    std::filesystem::remove(path);
}

TEST(OwnedFile, FailedOpenIsEmpty) {
    ui::OwnedFile missing(::CreateFileW(L"Z:\\no\\such\\dir\\file", GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(missing);
}
