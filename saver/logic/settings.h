// The user's settings: one description each, used by loading, by the configuration
// panel and by storing. The package's values are the defaults; the user's values live as
// REG_DWORD values under a key named after the saver's title. Each names the panel
// control that shows it, so the panel needs no list of its own in the same order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/saver_package.h"
#include "saver/logic/seconds.h"

namespace saver {

struct Setting {
    std::string_view valueName;
    // The panel control by its name on the form: a spin edit for an integer, a check box
    // for a boolean.
    std::string_view control;
    // Exactly one of the two names the trailer field the setting overrides.
    std::int32_t glimmer::SaverTrailer::*integerField = nullptr;
    bool glimmer::SaverTrailer::*booleanField = nullptr;
    // What the panel offers.
    std::int32_t minimum = 0;
    std::int32_t maximum = 1;
};

// In the order in which they are read and written.
inline constexpr std::array<Setting, 5> kSettings{{
    {"Seconds", "edSeconds", &glimmer::SaverTrailer::Seconds, nullptr, kMinSeconds, kMaxSeconds},
    {"Stretch", "cbStretch", nullptr, &glimmer::SaverTrailer::Stretch},
    {"Loop", "cbLoop", nullptr, &glimmer::SaverTrailer::Loop},
    {"Mute", "cbMute", nullptr, &glimmer::SaverTrailer::Mute},
    {"KeepProportions", "cbKeepProportions", nullptr, &glimmer::SaverTrailer::KeepProportions},
}};

inline constexpr const Setting& kSecondsSetting = kSettings[0];

// The setting's value in `trailer`: the integer, or 1 and 0 for on and off.
std::int32_t settingValue(const glimmer::SaverTrailer& trailer, const Setting& setting);

// Puts a stored REG_DWORD into `trailer`: the integer as a signed one, a boolean on when
// the value is not 0.
void applyStoredSetting(glimmer::SaverTrailer& trailer, const Setting& setting,
                        std::uint32_t stored);

// The settings key under HKEY_CURRENT_USER for a title (ANSI bytes), from the root; an
// empty title uses the product key itself.
std::string settingsKeyPath(std::string_view title);

}  // namespace saver
