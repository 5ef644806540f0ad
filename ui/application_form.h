// What the application asks of each of its forms: the message loop hands them their
// dialog keys, the main form is shown at the start and closed with the taskbar button.
#pragma once

#include <windows.h>

namespace ui {

class ApplicationForm {
  public:
    virtual HWND handle() const = 0;
    virtual bool visible() const = 0;
    virtual void show() = 0;
    virtual void close() = 0;
    // Enter, Esc and the dialog keys for this form; true when the message was used.
    virtual bool handleDialogKey(MSG& message) = 0;

  protected:
    ~ApplicationForm() = default;
};

}  // namespace ui
