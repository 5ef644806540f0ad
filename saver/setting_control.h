// The configuration panel's binding to the user's settings: each setting's control, found
// on the form by the name the settings table gives it (the seconds spin edit or a check
// box), and the settings stored under the saver's key.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/result.h"
#include "common/saver_package.h"
#include "saver/logic/settings.h"
#include "ui/form.h"

namespace saver {

// Shows a setting's value on its control: a number, or a box checked for anything but 0.
void showSetting(const ui::Form& form, const Setting& setting, std::int32_t value);
// The value as stored: the number read (clamped, the minimum for no number), or 1 and 0.
std::int32_t shownSetting(const ui::Form& form, const Setting& setting);

// Shows every setting of `trailer` on the form's controls.
void showSettings(const ui::Form& form, const glimmer::SaverTrailer& trailer);

// Puts the settings stored for the trailer's title into it; nothing stored yet changes
// nothing. A value of another type than REG_DWORD fails here.
glimmer::Status mergeStoredSettings(glimmer::SaverTrailer& trailer);
// Stores what the form's controls show under the key of `title`; stops at the first value
// that cannot be written.
glimmer::Status storeSettings(const ui::Form& form, std::string_view title);

}  // namespace saver
