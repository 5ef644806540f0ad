#include "saver/setting_control.h"

namespace saver {
namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace

void ShowSetting(SettingControl control, std::int32_t value) {
    std::visit(Overloaded{[value](ui::SpinEdit* edit) { edit->setValue(value); },
                          [value](ui::CheckBox* box) { box->setChecked(value != 0); }},
               control);
}

std::int32_t ShownSetting(SettingControl control) {
    return std::visit(Overloaded{[](ui::SpinEdit* edit) { return edit->value(); },
                                 [](ui::CheckBox* box) { return box->checked() ? 1 : 0; }},
                      control);
}

}  // namespace saver
