#include "ui/font.h"

#include "ui/geometry.h"

namespace ui {

OwnedFont CreateFontFrom(const FontSpec& spec) {
    return OwnedFont(::CreateFontW(
        ScaleToScreen(spec.height), 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, FALSE, spec.underline,
        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_DONTCARE, spec.name.c_str()));
}

}  // namespace ui
