/*
 * Starts the host with `/p` and the handle of a window the test made, and checks how the form
 * becomes a small, disabled child of it with its content scaled down. The handle travels as
 * decimal text on the command line, so the parent window has to exist before that text is set.
 * Tests that loop build a new system, application, form and host in each pass, because loading
 * changes the form for good. The remaining tests go through the fixture's `start`.
 */
#include <string>
#include <vector>

#include "tests/win/screen_saver/host_fixture.h"

namespace {

// GetWindowRect answers in screen coordinates. Mapping the rectangle as two points moves both
// corners into the parent's client area, so a window at the parent's corner gives 0, 0 and its
// right and bottom edges are its width and height.
RECT PlaceInParent(HWND window) {
    RECT place{};
    ::GetWindowRect(window, &place);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Asks the window itself for its font, so the result is what is drawn with. A negative height is a
// character height. With no font set the structure stays zeroed and the result is 0.
int fontHeightOf(const ui::Control& control) {
    LOGFONTW font{};
    auto handle = reinterpret_cast<HFONT>(::SendMessageW(control.handle(), WM_GETFONT, 0, 0));
    ::GetObjectW(handle, sizeof(font), &font);
    return font.lfHeight;
}

TEST_F(HostTest, PreviewEmbedsTheFormAsADisabledChildAtTheCorner) {
    application.showTaskbarButton();
    // The real preview window is a child of the display-settings dialog; any size and
    // styles of it will do, as they are copied.
    const ui::OwnedWindow dialog = MakeWindow(L"Display Properties");
    // The second parent is smaller than the 152 by 112 expected below, which shows that the form's
    // size does not follow the parent's.
    const struct {
        HWND owner;
        DWORD style;
        int width, height;
    } previews[] = {{nullptr, WS_OVERLAPPEDWINDOW, 400, 300},
                    {dialog.get(), WS_CHILD | WS_BORDER, 100, 60}};
    for (const auto& preview : previews) {
        ui::RecordingSystem previewSystem;
        ui::Application previewApplication{previewSystem, L"Screen Saver"};
        HostForm previewForm{previewApplication};
        // Declared after the form and before the host, so at the end of a pass the host goes
        // first, then this window with the form's window inside it, and the form object last.
        const ui::OwnedWindow parent(::CreateWindowExW(
            WS_EX_WINDOWEDGE, L"STATIC", L"", preview.style | WS_VISIBLE, 30, 30, preview.width,
            preview.height, preview.owner, nullptr, nullptr, nullptr));
        previewSystem.commandLineText = L"saver.scr /p " + argumentOf(parent.get());
        saver::TScreenSaver previewHost(previewForm);
        previewHost.Loaded();
        const HWND window = previewForm.handle();
        EXPECT_EQ(::GetParent(window), parent.get());
        // The system keeps the siblings' clipping it gave the window while top-level.
        EXPECT_EQ(style(window) & ~WS_CLIPSIBLINGS,
                  (style(parent.get()) | WS_CHILD | WS_DISABLED) & ~WS_CLIPSIBLINGS);
        EXPECT_EQ(extendedStyle(window), extendedStyle(parent.get()));
        EXPECT_FALSE(::IsWindowEnabled(window));
        const RECT place = PlaceInParent(window);
        EXPECT_EQ(place.left, 0);
        EXPECT_EQ(place.top, 0);
        EXPECT_EQ(place.right, 152);
        EXPECT_EQ(place.bottom, 112);
        EXPECT_FALSE(::IsWindowVisible(previewApplication.handle()));
        EXPECT_TRUE(extendedStyle(previewApplication.handle()) & WS_EX_TOOLWINDOW);
    }
}

TEST_F(HostTest, PreviewWithoutAUsableHandleStaysATopLevelWindow) {
    // No argument at all, text that is no number, a number that is no window, and digits that
    // belong to the switch itself instead of following it as an argument.
    for (const wchar_t* arguments : {L"/p", L"/p abc", L"/p -1", L"/p:1234"}) {
        SCOPED_TRACE(testing::Message() << "arguments: " << arguments);
        ui::RecordingSystem previewSystem;
        ui::Application previewApplication{previewSystem, L"Screen Saver"};
        previewApplication.showTaskbarButton();
        HostForm previewForm{previewApplication};
        const RECT designed = previewForm.bounds();
        previewSystem.commandLineText = std::wstring(L"saver.scr ") + arguments;
        saver::TScreenSaver previewHost(previewForm);
        bool raised = false;
        previewHost.OnPreviewActive = [&](ui::Component&) { raised = true; };
        previewHost.Loaded();
        // The event comes even though there is nothing to embed the form in.
        EXPECT_TRUE(raised);
        // For a top-level window GA_PARENT gives the desktop, where GetParent would give the owner
        // or null.
        EXPECT_EQ(::GetAncestor(previewForm.handle(), GA_PARENT), ::GetDesktopWindow());
        EXPECT_FALSE(style(previewForm.handle()) & WS_CHILD);
        const RECT outer = previewForm.bounds();
        // The width stays as designed instead of becoming 152.
        EXPECT_EQ(outer.right - outer.left, designed.right - designed.left);
        EXPECT_EQ(outer.left, designed.left);
        EXPECT_FALSE(::IsWindowVisible(previewApplication.handle()));
        EXPECT_TRUE(extendedStyle(previewApplication.handle()) & WS_EX_TOOLWINDOW);
    }
}

TEST_F(HostTest, PreviewWindowFalseLeavesEverythingAsDesigned) {
    application.showTaskbarButton();
    const ui::OwnedWindow parent = MakeWindow(L"Preview");
    start(L"/p " + argumentOf(parent.get()),
          [](saver::TScreenSaver& host) { host.PreviewWindow = false; });
    EXPECT_EQ(events, (std::vector<std::string>{"BeforePreview", "Preview"}));
    EXPECT_TRUE(::IsWindowVisible(applicationWindow()));
    EXPECT_FALSE(extendedStyle(applicationWindow()) & WS_EX_TOOLWINDOW);
    // GetParent gives a top-level window's owner, which may be null, so the check only rules out
    // the preview window.
    EXPECT_NE(::GetParent(form.handle()), parent.get());
}

// The content is scaled by 152 : the form's width, the screen's with AutoMaximize.
TEST_F(HostTest, PreviewScalesTheContentToTheWidth) {
    // Taken from the fixture's form, which this test does not load, so it is still unscaled. It is
    // the outer width with the frame, not the client width of 487.
    const int designedWidth = form.bounds().right - form.bounds().left;
    for (const bool autoMaximize : {true, false}) {
        SCOPED_TRACE(testing::Message() << "AutoMaximize " << autoMaximize);
        ui::RecordingSystem previewSystem;
        ui::Application previewApplication{previewSystem, L"Screen Saver"};
        HostForm previewForm{previewApplication};
        const ui::OwnedWindow parent = MakeWindow(L"Preview");
        previewSystem.commandLineText = L"saver.scr /p " + argumentOf(parent.get());
        saver::TScreenSaver previewHost(previewForm);
        previewHost.AutoMaximize = autoMaximize;
        previewHost.Loaded();
        const int width = autoMaximize ? ::GetSystemMetrics(SM_CXSCREEN) : designedWidth;
        // MulDiv rounds to the nearest whole number and keeps the sign. On a screen 1920 wide, 200
        // becomes 16 (15.83), 40 becomes 3 (3.17) and the font height -11 becomes -1 (-0.87).
        auto scaled = [width](int value) { return ::MulDiv(value, 152, width); };
        const RECT note = previewForm.Note.bounds();
        EXPECT_EQ(note.left, scaled(200));
        EXPECT_EQ(note.top, scaled(100));
        EXPECT_EQ(note.right - note.left, scaled(240));
        EXPECT_EQ(note.bottom - note.top, scaled(40));
        // A position within a scaled panel is scaled just once: 100 becomes 8 at a width of 1920,
        // whatever happened to the panel around it.
        const RECT inner = previewForm.Inner.bounds();  // within its panel
        EXPECT_EQ(inner.left, scaled(100));
        EXPECT_EQ(inner.top, scaled(60));
        EXPECT_EQ(fontHeightOf(previewForm.Note), scaled(-11));
        EXPECT_EQ(fontHeightOf(previewForm.Inner), scaled(-11));
        // AutoMaximize changes the scale of the content but not the size of the form.
        const RECT outer = PlaceInParent(previewForm.handle());
        EXPECT_EQ(outer.right - outer.left, 152);
        EXPECT_EQ(outer.bottom - outer.top, 112);
    }
}

TEST_F(HostTest, TheProgramEndsWhenThePreviewWindowIsDestroyed) {
    ui::OwnedWindow parent = MakeWindow(L"Preview");
    start(L"/p " + argumentOf(parent.get()));
    // Handles whatever loading left in the queue, so that the zero below shows that embedding
    // alone asks for no end.
    application.processMessages();
    EXPECT_EQ(system.endRequests, 0);
    // Destroying a window destroys its children in the same call. The form's window therefore goes
    // too, and the end is requested without another round of messages.
    parent.reset();
    EXPECT_EQ(form.handle(), nullptr);
    EXPECT_EQ(system.endRequests, 1);
}

}  // namespace
