// The configuration panel's control for one setting: the seconds spin edit or a check box.
#pragma once

#include <cstdint>
#include <variant>

#include "ui/check_box.h"
#include "ui/spin_edit.h"

namespace saver {

using SettingControl = std::variant<ui::SpinEdit*, ui::CheckBox*>;

// Shows a setting's value: a number, or a box checked for anything but 0.
void ShowSetting(SettingControl control, std::int32_t value);
// The value as stored: the number read (clamped, the minimum for no number), or 1 and 0.
std::int32_t ShownSetting(SettingControl control);

}  // namespace saver
