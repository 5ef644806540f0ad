/*
 * Checks that the owning wrappers for Win32 handles release what they hold: a file when its owner
 * goes, a bitmap and its DC on reassignment. Files are opened without sharing, so a second open
 * fails exactly as long as the first handle lives, which shows whether it was closed.
 */
#include "ui/handles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/dib.h"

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
        // The moved-from owner must be empty, or both would close the same handle.
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
    }
    ui::OwnedFile again = OpenExclusive(path);
    EXPECT_TRUE(again) << "the owner closed the file when it went out of scope";
    // Windows refuses to delete a file held open without sharing, so the handle goes first.
    again.reset();
    std::filesystem::remove(path);
}

// CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, and the wrapper must count that
// as empty.
TEST(OwnedFile, FailedOpenIsEmpty) {
    ui::OwnedFile missing(::CreateFileW(L"Z:\\no\\such\\dir\\file", GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(missing);
}

// A picture control reassigns its bitmap at every change of picture size: the old bitmap
// and its DC must both be gone afterwards, or every change leaks a whole picture.
TEST(Dib, ReassignmentReleasesTheOldBitmapAndDc) {
    ui::Dib dib(64, 48);
    ASSERT_TRUE(dib);
    // Raw copies of the handles outlive the reassignment; GetObjectType answers 0 for a handle
    // that no longer names an object.
    const HDC oldDc = dib.dc();
    const HGDIOBJ oldBitmap = ::GetCurrentObject(oldDc, OBJ_BITMAP);
    ASSERT_EQ(::GetObjectType(oldBitmap), static_cast<DWORD>(OBJ_BITMAP));
    dib = ui::Dib(32, 32);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib.size().width, 32);
    EXPECT_EQ(::GetObjectType(oldBitmap), 0u);
    EXPECT_EQ(::GetObjectType(oldDc), 0u);
    dib = ui::Dib();
    EXPECT_FALSE(dib);
}
