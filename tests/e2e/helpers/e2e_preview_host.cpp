// A stand-in for the display settings' preview: a window with a 152 x 112 client area
// whose handle is written to the file named on the command line, as a decimal number.
// It ends when its window is closed.
#include <windows.h>

#include <cstdio>

namespace {

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"GlimmerPreviewHost";
    ::RegisterClassW(&windowClass);
    RECT outer{0, 0, 152, 112};
    ::AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND window = ::CreateWindowW(L"GlimmerPreviewHost", L"Preview Host",
                                        WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 100,
                                        100, outer.right - outer.left, outer.bottom - outer.top,
                                        nullptr, nullptr, instance, nullptr);
    if (std::FILE* file = std::fopen(commandLine, "w")) {
        std::fprintf(file, "%lld\n", static_cast<long long>(reinterpret_cast<INT_PTR>(window)));
        std::fclose(file);
    }
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
