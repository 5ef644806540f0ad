#include "saver/setting_control.h"

#include <stdexcept>
#include <string>
#include <variant>

#include "ui/check_box.h"
#include "ui/spin_edit.h"

namespace saver {
namespace {

using SettingControl = std::variant<ui::SpinEdit*, ui::CheckBox*>;

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// A table naming a control the form lacks, or one of the wrong kind, is a fault of the
// program, not of a package.
SettingControl settingControl(const ui::Form& form, const Setting& setting) {
    for (ui::Control* control : form.controls()) {
        if (control->name() != setting.control) continue;
        if (setting.integerField) {
            if (auto* edit = dynamic_cast<ui::SpinEdit*>(control)) return edit;
        } else if (auto* box = dynamic_cast<ui::CheckBox*>(control)) {
            return box;
        }
    }
    throw std::logic_error("no control " + std::string(setting.control) + " for the setting " +
                           std::string(setting.valueName));
}

}  // namespace

void showSetting(const ui::Form& form, const Setting& setting, std::int32_t value) {
    std::visit(Overloaded{[value](ui::SpinEdit* edit) { edit->setValue(value); },
                          [value](ui::CheckBox* box) { box->setChecked(value != 0); }},
               settingControl(form, setting));
}

std::int32_t shownSetting(const ui::Form& form, const Setting& setting) {
    return std::visit(Overloaded{[](ui::SpinEdit* edit) { return edit->value(); },
                                 [](ui::CheckBox* box) { return box->checked() ? 1 : 0; }},
                      settingControl(form, setting));
}

}  // namespace saver
