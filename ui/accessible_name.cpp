/*
 * Turns captions into spoken names and sets such a name on a window through the COM annotation
 * service, for as long as the object lives.
 */
#include "ui/accessible_name.h"

namespace ui {

std::wstring spokenCaption(const std::wstring& caption) {
    std::wstring spoken;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "Save && E&xit:" becomes "Save & Exit"; a lone '&' at the very end is kept.
        if (caption[i] == L'&' && i + 1 < caption.size()) ++i;  // the letter, or the second '&'
        spoken += caption[i];
    }
    if (!spoken.empty() && spoken.back() == L':') spoken.pop_back();
    return spoken;
}

AccessibleName::AccessibleName(HWND window, std::wstring name)
    : window_(window), name_(std::move(name)) {
    IAccPropServices* services = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IAccPropServices, reinterpret_cast<void**>(&services))))
        return;
    services_.reset(services);
    services_.get()->SetHwndPropStr(window_, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                    name_.c_str());
}

AccessibleName::~AccessibleName() {
    if (services_)
        services_.get()->ClearHwndProps(window_, OBJID_CLIENT, CHILDID_SELF, &PROPID_ACC_NAME, 1);
}

}  // namespace ui
