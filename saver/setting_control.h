// The configuration panel's control for one setting, found on the form by the name the
// settings table gives it: the seconds spin edit or a check box.
#pragma once

#include <cstdint>

#include "saver/logic/settings.h"
#include "ui/form.h"

namespace saver {

// Shows a setting's value on its control: a number, or a box checked for anything but 0.
void showSetting(const ui::Form& form, const Setting& setting, std::int32_t value);
// The value as stored: the number read (clamped, the minimum for no number), or 1 and 0.
std::int32_t shownSetting(const ui::Form& form, const Setting& setting);

}  // namespace saver
