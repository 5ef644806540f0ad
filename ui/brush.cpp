/*
 * Keeps either an owned solid brush or a borrowed system brush in one variant, so that destruction
 * deletes only a brush created here.
 */
#include "ui/brush.h"

#include "ui/color.h"

namespace ui {
namespace {

std::variant<OwnedBrush, HBRUSH> brushFor(COLORREF color) {
    if (isSystemColor(color)) return ::GetSysColorBrush(systemColorIndex(color));
    return OwnedBrush(::CreateSolidBrush(color));
}

}  // namespace

Brush::Brush(COLORREF color) : brush_(brushFor(color)) {}

HBRUSH Brush::get() const {
    if (const auto* own = std::get_if<OwnedBrush>(&brush_)) return own->get();
    return std::get<HBRUSH>(brush_);
}

}  // namespace ui
