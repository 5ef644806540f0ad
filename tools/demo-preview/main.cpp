// glimmer-demo-preview SAVER.scr OUT.bmp: the saver's preview as the display settings
// show it, photographed inside the process that draws it. Wine draws no pixels of another
// program's child window, so this program runs the saver's own window code with "/p" on a
// 152 by 112 preview area of its own, lets the show start, and writes the pixels of the
// saver's window as a 24-bit BMP.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "saver/saver_program.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "ui/dib.h"
#include "ui/win32_system.h"

namespace {

constexpr int kAreaWidth = 152;
constexpr int kAreaHeight = 112;
constexpr DWORD kShowMilliseconds = 1500;

// The real system, except that the saver file named on our command line stands in for
// the saver's own executable, started with "/p AREA".
class PreviewSystem final : public ui::Win32System {
  public:
    PreviewSystem(std::wstring saverFile, HWND area)
        : saverFile_(std::move(saverFile)),
          commandLine_(L"\"" + saverFile_ + L"\" /p " +
                       std::to_wstring(reinterpret_cast<INT_PTR>(area))) {}

    std::wstring commandLine() override { return commandLine_; }
    std::wstring executablePath() override { return saverFile_; }

  private:
    std::wstring saverFile_;
    std::wstring commandLine_;
};

// A top-level window with the preview area as its only child, as the display settings
// have one.
ui::OwnedWindow makeHost(HWND& area) {
    ui::OwnedWindow host(::CreateWindowW(L"STATIC", L"Preview", WS_POPUP | WS_VISIBLE, 40, 40,
                                         kAreaWidth + 20, kAreaHeight + 20, nullptr, nullptr,
                                         nullptr, nullptr));
    area = ::CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10,
                           kAreaWidth, kAreaHeight, host.get(), nullptr, nullptr, nullptr);
    return host;
}

// The shot as the media library's 24-bit bitmap file; the DIB's pixels are 0x00RRGGBB.
media::Bmp bitmapOf(const ui::Dib& shot) {
    const std::span<const std::uint32_t> pixels = shot.pixels();
    const int width = shot.size().width;
    return media::Bmp{media::Canvas::drawn(width, shot.size().height, [&](int x, int y) {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
        return media::Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                          static_cast<std::uint8_t>(p)};
    })};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: glimmer-demo-preview SAVER.scr OUT.bmp\n", stderr);
        return 2;
    }
    HWND area = nullptr;
    const ui::OwnedWindow host = makeHost(area);
    PreviewSystem system(argv[1], area);
    ui::Application Application(system, saver::kBuiltInTitle);
    ui::Dib shot(kAreaWidth, kAreaHeight);
    try {
        saver::SaverProgram program(Application);
        saver::TSSWindow& SSWindow = program.SSWindow;
        SSWindow.show();
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < kShowMilliseconds && !Application.terminated()) {
            Application.processMessages();
            ::Sleep(10);
        }
        ::UpdateWindow(SSWindow.handle());
        const ui::WindowDC preview(SSWindow.handle());
        ::BitBlt(shot.dc(), 0, 0, kAreaWidth, kAreaHeight, preview.get(), 0, 0, SRCCOPY);
    } catch (...) {
        Application.reportCurrentException();
        return 1;
    }
    if (!media::writeFile(argv[2], media::encode(bitmapOf(shot)))) {
        std::fputs("glimmer-demo-preview: cannot write the picture\n", stderr);
        return 1;
    }
    return 0;
}
