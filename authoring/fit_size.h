// The size a photo is stored at when its author asks for a largest size: scaled down to
// fit inside the box with its proportions kept, never scaled up.
#pragma once

#include <optional>
#include <string_view>

#include "picture/rect.h"

namespace authoring {

// `picture` itself when it fits inside `box` already.
picture::Size fittedSize(picture::Size picture, picture::Size box);

// "WxH" with whole numbers from 1 to 65500 (a JPEG's largest side); none otherwise.
std::optional<picture::Size> parseFitBox(std::string_view text);

}  // namespace authoring
