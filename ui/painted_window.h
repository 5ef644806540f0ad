// A window drawn wholly by one paint function: WM_PAINT and WM_PRINTCLIENT both call it;
// the background is never erased. The paint functions copy bitmaps composed beforehand,
// so painting needs no buffer of its own.
#pragma once

#include <windows.h>

#include <functional>

#include "ui/window.h"

namespace ui {

using PaintFunction = std::function<void(HDC dc, picture::Size client)>;

// Answers the painting messages through `paint`, every other one as DefWindowProc would.
LRESULT handlePaintMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           const PaintFunction& paint);

// T provides `void paint(HDC dc, Size client) const`.
template <typename T>
class PaintedWindow : public BaseWindow<T> {
  public:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        return handlePaintMessage(this->handle(), message, wParam, lParam,
                                  [this](HDC dc, picture::Size client) {
                                      static_cast<const T*>(this)->paint(dc, client);
                                  });
    }

  protected:
    PaintedWindow() = default;
    ~PaintedWindow() = default;
};

}  // namespace ui
