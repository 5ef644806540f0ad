// A 32-bit top-down device-independent bitmap with its own memory DC: what decoded
// pictures and the controls' buffers are made of. Pixels are premultiplied BGRA.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <utility>

#include "picture/area_scale.h"
#include "picture/rect.h"
#include "ui/handles.h"

namespace ui {

class Dib {
  public:
    Dib() = default;
    // Empty when the system refuses the bitmap; the caller checks with operator bool.
    Dib(int width, int height);
    Dib(Dib&&) noexcept = default;
    // Member-wise assignment would delete the old bitmap while its DC still holds it,
    // which the system refuses: the bitmap would leak. The old pair goes as a whole.
    Dib& operator=(Dib&& other) noexcept {
        Dib taken(std::move(other));
        swap(taken);
        return *this;  // `taken` now releases the old DC, then the old bitmap
    }

    explicit operator bool() const { return static_cast<bool>(bitmap_); }
    picture::Size size() const { return size_; }
    HDC dc() const { return dc_.get(); }
    std::span<std::uint32_t> pixels() { return {bits_, pixelCount()}; }
    std::span<const std::uint32_t> pixels() const { return {bits_, pixelCount()}; }
    std::uint32_t* row(int y) { return bits_ + static_cast<std::size_t>(y) * size_.width; }
    const std::uint32_t* row(int y) const {
        return bits_ + static_cast<std::size_t>(y) * size_.width;
    }

    // Opaque pixels are copied; otherwise they are blended over what lies beneath.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

  private:
    void swap(Dib& other) noexcept {
        std::swap(bitmap_, other.bitmap_);
        std::swap(dc_, other.dc_);
        std::swap(bits_, other.bits_);
        std::swap(size_, other.size_);
        std::swap(opaque_, other.opaque_);
    }
    std::size_t pixelCount() const {
        return static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
    }

    OwnedBitmap bitmap_;
    OwnedDC dc_;  // declared after the bitmap, so it is deleted before it
    std::uint32_t* bits_ = nullptr;
    picture::Size size_;
    bool opaque_ = true;
};

// Draws the top-left part of `source` that fits `dest` into `dest` of `dc`, pixel for
// pixel: whatever is scaled was scaled before, by area averaging.
void drawDib(HDC dc, picture::Rect dest, const Dib& source);

// The pixels of `dib` for the portable picture code.
picture::PixelRows pixelRows(const Dib& dib);
picture::MutablePixelRows pixelRows(Dib& dib);

}  // namespace ui
