// A night's worth of picture changes within one run holds on to nothing: the process keeps
// as many GDI objects, USER objects and handles as it had after the first few changes.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"

namespace {

using fixtures::SaverRun;
using fixtures::SettingsKey;

// Wine answers GetGuiResources with 0 and ERROR_CALL_NOT_IMPLEMENTED. There the objects
// are counted by looking up every slot of its handle tables: a handle with its upper
// word 0 names the slot whatever its generation.
constexpr std::uintptr_t kHandleSlots = 0x10000;

std::uint32_t liveSlots(bool (*isLive)(HANDLE)) {
    std::uint32_t live = 0;
    for (std::uintptr_t slot = 1; slot < kHandleSlots; ++slot)
        live += isLive(reinterpret_cast<HANDLE>(slot)) ? 1 : 0;
    return live;
}

std::uint32_t guiObjects(DWORD kind, std::uint32_t (*countWithoutTheSystem)()) {
    ::SetLastError(ERROR_SUCCESS);
    const DWORD counted = ::GetGuiResources(::GetCurrentProcess(), kind);
    if (counted != 0 || ::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return counted;
    return countWithoutTheSystem();
}

bool isGdiObject(HANDLE handle) { return ::GetObjectType(handle) != 0; }

// Icons, cursors and menus; windows are counted through the thread, since looking up a
// window by its slot asks the server, once for every free slot.
bool isUserObject(HANDLE handle) {
    ICONINFO icon{};
    if (::GetIconInfo(static_cast<HICON>(handle), &icon)) {
        // The copies GetIconInfo hands out are ours to delete.
        if (icon.hbmMask) ::DeleteObject(icon.hbmMask);
        if (icon.hbmColor) ::DeleteObject(icon.hbmColor);
        return true;
    }
    return ::IsMenu(static_cast<HMENU>(handle));
}

BOOL CALLBACK countWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<std::uint32_t*>(count);
    return TRUE;
}

BOOL CALLBACK countWindowAndDescendants(HWND window, LPARAM count) {
    countWindow(window, count);
    ::EnumChildWindows(window, countWindow, count);
    return TRUE;
}

std::uint32_t threadWindows() {
    std::uint32_t count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), countWindowAndDescendants,
                        reinterpret_cast<LPARAM>(&count));
    return count;
}

struct Counts {
    std::uint32_t gdiObjects = 0;
    std::uint32_t userObjects = 0;
    DWORD handles = 0;

    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& counts) {
    return out << counts.gdiObjects << " GDI objects, " << counts.userObjects << " USER objects, "
               << counts.handles << " handles";
}

Counts countsNow() {
    Counts counts;
    counts.gdiObjects = guiObjects(GR_GDIOBJECTS, [] { return liveSlots(isGdiObject); });
    counts.userObjects =
        guiObjects(GR_USEROBJECTS, [] { return liveSlots(isUserObject) + threadWindows(); });
    ::GetProcessHandleCount(::GetCurrentProcess(), &counts.handles);
    return counts;
}

// Ticks as a timer that is always due would, one message handled between two ticks, until
// `changes` more pictures were shown; then settles with the picture `changes` on from the
// start on screen and the next one prepared, so that counts taken then compare like with
// like.
void runPictureChanges(SaverRun& run, int changes) {
    saver::TSSWindow& window = run.window();
    const int count = static_cast<int>(window.state().pictureCount);
    const int target = (window.state().nextPicture + changes) % count;
    int last = window.state().nextPicture;
    for (int shown = 0; shown < changes;) {
        window.TimerTimer();
        ASSERT_TRUE(run.application.handleNextMessage());
        const int current = window.state().nextPicture;
        shown += (current - last + count) % count;
        last = current;
    }
    run.waitForPicture();
    for (int ticks = 0; window.state().nextPicture != target; ++ticks) {
        ASSERT_LT(ticks, count) << "the show no longer moves on";
        run.tick();
    }
}

TEST(LongRun, FiveHundredPictureChangesKeepTheResourceCountsOfTheFirstFew) {
    SettingsKey key("Long Run");
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Long Run");
    // No timer: the test ticks itself, faster than any timer would.
    content.settings.Seconds = 0;
    // One picture of every type, so that every decoder's path is taken again and again.
    content.pictures = {
        glimmer::memoryBlock(".bmp", fixtures::bitmapFile()),
        glimmer::memoryBlock(".ico", fixtures::iconFile()),
        glimmer::memoryBlock(".wmf", fixtures::placeableMetafile()),
        glimmer::memoryBlock(".emf", fixtures::enhancedMetafile()),
        glimmer::memoryBlock(".jpg", fixtures::jpegFile()),
        glimmer::memoryBlock(".gif", fixtures::gifFile()),
    };
    content.background =
        glimmer::memoryBlock(".bmp", fixtures::solidBitmap(16, 16, RGB(0, 0, 255)));
    content.sound = glimmer::memoryBlock(".wav", fixtures::shortWave());
    SaverRun run(fixtures::writeSaverFile("long_run", content), L"/s");
    run.show();

    runPictureChanges(run, 12);
    const Counts firstFew = countsNow();
    runPictureChanges(run, 500);
    EXPECT_EQ(countsNow(), firstFew);
    EXPECT_TRUE(run.system.messageBoxes.empty());
}

}  // namespace
