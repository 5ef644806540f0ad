// A stand-in for the display settings' preview: a window with a 152 x 112 preview area,
// a child window whose handle is written to the file named on the command line, as a
// decimal number. Once a window of another program has been in that area for a second,
// it appends "child W H visible|hidden" for it, and from then on "caption TEXT" each
// time that window's caption changes (a saver's becomes its title once it has loaded):
// Wine draws another program's child window nowhere and cannot lend it a device context,
// so its pixels cannot be looked at from here. It ends when closed, or when a file named
// as the report with ".close" added appears: that destroys it without any input, which
// would end a full-screen saver.
#include <windows.h>

#include <cstdio>
#include <string>

#include "common/owned_c_file.h"

namespace {

constexpr UINT_PTR kLookTimer = 1;
const char* g_report = nullptr;
std::string g_closeRequest;
int g_ticksWithChild = 0;
std::string g_caption;

void reportCaption(HWND child) {
    char caption[256] = {};
    ::GetWindowTextA(child, caption, sizeof caption);
    if (caption == g_caption) return;
    g_caption = caption;
    if (const auto file = glimmer::OwnedCFile::open(g_report, "a"))
        std::fprintf(file.get(), "caption %s\n", caption);
}

void reportChild(HWND child) {
    RECT client{};
    ::GetClientRect(child, &client);
    if (const auto file = glimmer::OwnedCFile::open(g_report, "a"))
        std::fprintf(file.get(), "child %ld %ld %s\n", client.right, client.bottom,
                     ::IsWindowVisible(child) ? "visible" : "hidden");
}

HWND g_area = nullptr;

LRESULT CALLBACK hostProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_TIMER:
            if (::GetFileAttributesA(g_closeRequest.c_str()) != INVALID_FILE_ATTRIBUTES) {
                ::DestroyWindow(window);
                return 0;
            }
            if (const HWND child = ::GetWindow(g_area, GW_CHILD)) {
                if (++g_ticksWithChild == 4) reportChild(child);
                if (g_ticksWithChild >= 4) reportCaption(child);
            }
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    g_report = commandLine;
    g_closeRequest = std::string(commandLine) + ".close";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = hostProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"GlimmerPreviewHost";
    ::RegisterClassW(&windowClass);
    RECT outer{0, 0, 172, 132};
    ::AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND window = ::CreateWindowW(L"GlimmerPreviewHost", L"Preview Host",
                                        WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 100,
                                        100, outer.right - outer.left, outer.bottom - outer.top,
                                        nullptr, nullptr, instance, nullptr);
    g_area = ::CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 152,
                             112, window, nullptr, instance, nullptr);
    ::SetTimer(window, kLookTimer, 250, nullptr);
    if (const auto file = glimmer::OwnedCFile::open(commandLine, "w"))
        std::fprintf(file.get(), "%lld\n",
                     static_cast<long long>(reinterpret_cast<INT_PTR>(g_area)));
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
