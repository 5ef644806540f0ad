#include "ui/dib.h"

#include <algorithm>

namespace ui {

Dib::Dib(int width, int height) {
    if (width <= 0 || height <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first in memory
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    OwnedBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    OwnedDC dc(::CreateCompatibleDC(nullptr));
    // Leaving here keeps the members at their defaults, so operator bool gives false, and the
    // local owners release whatever was made.
    if (!bitmap || !dc || !bits) return;
    ::SelectObject(dc.get(), bitmap.get());
    bitmap_ = std::move(bitmap);
    dc_ = std::move(dc);
    bits_ = static_cast<std::uint32_t*>(bits);
    size_ = {width, height};
}

void drawDib(HDC dc, picture::Rect dest, const Dib& source) {
    const int width = std::min(dest.width(), source.size().width);
    const int height = std::min(dest.height(), source.size().height);
    if (width <= 0 || height <= 0) return;
    if (source.opaque()) {
        ::BitBlt(dc, dest.left, dest.top, width, height, source.dc(), 0, 0, SRCCOPY);
    } else {
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        ::AlphaBlend(dc, dest.left, dest.top, width, height, source.dc(), 0, 0, width, height,
                     blend);
    }
}

picture::PixelRows pixelRows(const Dib& dib) {
    return {dib.pixels().data(), dib.size(), dib.size().width};
}

picture::MutablePixelRows pixelRows(Dib& dib) {
    return {dib.pixels().data(), dib.size(), dib.size().width};
}

}  // namespace ui
