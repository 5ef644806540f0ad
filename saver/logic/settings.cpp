/*
 * Reads and writes trailer fields through the member pointer a Setting carries, so the same code
 * serves integers and booleans, and builds the registry path for a title.
 */
#include "saver/logic/settings.h"

namespace saver {

std::int32_t settingValue(const glimmer::SaverTrailer& trailer, const Setting& setting) {
    if (setting.integerField) return trailer.*setting.integerField;
    return trailer.*setting.booleanField ? 1 : 0;
}

void applyStoredSetting(glimmer::SaverTrailer& trailer, const Setting& setting,
                        std::uint32_t stored) {
    if (setting.integerField) {
        // A stored 0xFFFFFFFF becomes -1; the setting's minimum and maximum are not applied here.
        trailer.*setting.integerField = static_cast<std::int32_t>(stored);
    } else {
        trailer.*setting.booleanField = stored != 0;
    }
}

std::string settingsKeyPath(std::string_view title) {
    std::string path = "\\Software\\Glimmerbox";
    if (!title.empty()) {
        path += '\\';
        path += title;
    }
    return path;
}

}  // namespace saver
