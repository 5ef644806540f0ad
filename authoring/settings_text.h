// The syntax of a settings file such as saver.ini: UTF-8 lines `key = value`, blank
// lines and comments (`;` or `#` first) between them. A value is the rest of its line,
// or a quoted text where spaces at its ends, quotes or control characters matter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace authoring {

struct SettingLine {
    std::string key;    // in lower case: keys are matched without regard to case
    std::string value;  // unquoted, escapes resolved
    std::size_t line = 0;
};

// The lines in order, keys repeated as they stand. A byte-order mark and CR before LF
// are allowed. A refusal's context is "`source`, line N".
glimmer::Result<std::vector<SettingLine>> parseSettingsText(std::string_view text,
                                                            const std::string& source);

// `text` between quotes: \\ \" \n \r \t and \xHH for the other ASCII control
// characters; everything else as it stands.
std::string quotedValue(std::string_view text);

// "key = value\n"; the value as given (quote it first where it needs quotes).
std::string settingLine(std::string_view key, std::string_view value);

}  // namespace authoring
