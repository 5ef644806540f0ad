// One hand-off from a window procedure to the object that owns the window.
#pragma once

#include <windows.h>

#include "ui/geometry/rect.h"
#include "ui/handles.h"

namespace ui {

class MessageHandler {
  public:
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

  protected:
    ~MessageHandler() = default;
};

// A window drawn wholly by one paint function: WM_PAINT (through an off-screen buffer,
// so nothing flickers) and WM_PRINTCLIENT both call it; the background is never erased.
class PaintedWindow : public MessageHandler {
  public:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    ~PaintedWindow() = default;
    virtual void paint(HDC dc, Size client, HWND window) const = 0;
};

struct WindowPlacement {
    HWND parent = nullptr;  // HWND_MESSAGE for a window that only receives messages
    RECT rect{};
    DWORD style = 0;
    DWORD exStyle = 0;
};

// Creates a window of the class `className` (registered on first use) whose messages go
// to `handler` for as long as the window lives. Exceptions never leave the procedure:
// a failing handler answers as DefWindowProc would.
OwnedWindow createHandlerWindow(const wchar_t* className, MessageHandler& handler,
                                const WindowPlacement& placement);

Size clientSize(HWND window);

}  // namespace ui
