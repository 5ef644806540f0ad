// glimmer-demo-preview SAVER.scr OUT.bmp: the saver's preview as the display settings
// show it, photographed inside the process that draws it. Wine draws no pixels of another
// program's child window, so this program runs the saver's own window code with "/p" on a
// 152 by 112 preview area of its own, lets the show start, and writes the pixels of the
// saver's window as a 24-bit BMP.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "saver/about_window.h"
#include "saver/ss_window.h"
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

bool writeBmp(const std::wstring& path, const ui::Dib& picture) {
    const int width = picture.size().width, height = picture.size().height;
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> rows(static_cast<size_t>(stride) * height);
    for (int y = 0; y < height; ++y) {  // bottom-up, blue-green-red
        const std::uint32_t* source = picture.pixels().data() + static_cast<size_t>(y) * width;
        char* target = rows.data() + static_cast<size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            target[3 * x] = static_cast<char>(source[x] & 0xFF);
            target[3 * x + 1] = static_cast<char>((source[x] >> 8) & 0xFF);
            target[3 * x + 2] = static_cast<char>((source[x] >> 16) & 0xFF);
        }
    }
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(rows.size());
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::ofstream out(path.c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(rows.data(), static_cast<std::streamsize>(rows.size()));
    return static_cast<bool>(out);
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
    ui::Application Application(system, L"Screen Saver");
    ui::Dib shot(kAreaWidth, kAreaHeight);
    try {
        saver::TSSWindow SSWindow(Application);
        saver::TAboutWindow AboutWindow(Application, SSWindow.loadedTrailer());
        SSWindow.setAboutWindow(AboutWindow);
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
    if (!writeBmp(argv[2], shot)) {
        std::fputs("glimmer-demo-preview: cannot write the picture\n", stderr);
        return 1;
    }
    return 0;
}
