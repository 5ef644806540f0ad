// A control's name for screen readers in place of what the system finds by itself (the
// window's text, the label before it): given to the system's annotation service for the
// control's window, and taken back when the name goes, which is before the window does.
// Systems that keep no annotations (older ones; Wine takes them and forgets them) go on
// with what they find.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <string>

#include "ui/handles.h"

namespace ui {

// A caption as a reader says it: without the mnemonic's marker ("&&" stays one "&") and
// without a label's closing colon.
std::wstring spokenCaption(const std::wstring& caption);

class AccessibleName {
  public:
    AccessibleName(HWND window, std::wstring name);
    ~AccessibleName();
    AccessibleName(const AccessibleName&) = delete;
    AccessibleName& operator=(const AccessibleName&) = delete;

    const std::wstring& text() const { return name_; }

  private:
    HWND window_;
    std::wstring name_;
    ComScope com_;  // the service is COM's; released before COM is
    OwnedInterface<IAccPropServices> services_;
};

}  // namespace ui
