#include "ui/status_bar.h"

#include <commctrl.h>

namespace ui {

const wchar_t* StatusBar::windowClass() const { return STATUSCLASSNAMEW; }

DWORD StatusBar::style() const {
    return CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | (sizeGrip_ ? SBARS_SIZEGRIP : 0);
}

void StatusBar::created() {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
}

}  // namespace ui
