// Checks that a control sits where its form's table put it, at the design's 96 dpi or
// scaled to another DPI, and that every control of a form shows its whole text.
#pragma once

#include <gtest/gtest.h>

#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/control.h"
#include "ui/dpi.h"
#include "ui/edit_box.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/spin_edit.h"

struct ExpectedPlacement {
    const ui::Control& control;
    RECT place;              // left, top, right, bottom in the parent's client area
    const wchar_t* caption;  // nullptr: not checked
    HWND parent;
};

// Labels on one line and check boxes grow to show their whole text; a label sized to
// its text takes the text's size.
inline bool growsToItsText(const ui::Control& control) {
    if (dynamic_cast<const ui::CheckBox*>(&control)) return true;
    return dynamic_cast<const ui::Label*>(&control) && !control.props().wordWrap;
}

// `place` designed at 96 dpi, at `dpi`.
inline RECT scaledRect(const RECT& place, int dpi) {
    return ui::scaledPlace(
        {place.left, place.top, place.right - place.left, place.bottom - place.top}, dpi);
}

inline void expectPlaced(const ExpectedPlacement& row, int dpi = picture::kDesignDpi) {
    SCOPED_TRACE(row.control.name());
    const RECT bounds = row.control.bounds();
    const RECT place = scaledRect(row.place, dpi);
    EXPECT_EQ(bounds.left, place.left);
    EXPECT_EQ(bounds.top, place.top);
    if (row.control.props().autoSize) {
        // fits its text, checked by expectEverythingFits
    } else if (growsToItsText(row.control)) {
        EXPECT_GE(bounds.right, place.right);
        EXPECT_GE(bounds.bottom, place.bottom);
    } else {
        EXPECT_EQ(bounds.right, place.right);
        EXPECT_EQ(bounds.bottom, place.bottom);
    }
    if (row.caption) {
        EXPECT_EQ(row.control.text(), row.caption);
    }
    EXPECT_EQ(::GetParent(row.control.handle()), row.parent);
}

// What the system sends when the form's window moves to a monitor of `dpi`: the window
// rectangle it suggests keeps the top-left corner and scales the client area. (The test
// process keeps its own DPI, so the window's frame keeps its size.)
inline void sendDpiChange(ui::Form& form, int dpi) {
    const RECT window = form.bounds();
    const int frameWidth = window.right - window.left - form.clientWidth();
    const int frameHeight = window.bottom - window.top - form.clientHeight();
    RECT suggested{window.left, window.top,
                   window.left + ::MulDiv(form.clientWidth(), dpi, form.dpi()) + frameWidth,
                   window.top + ::MulDiv(form.clientHeight(), dpi, form.dpi()) + frameHeight};
    ::SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
}

inline LOGFONTW fontOf(const ui::Control& control) {
    LOGFONTW font{};
    auto handle = reinterpret_cast<HFONT>(::SendMessageW(control.handle(), WM_GETFONT, 0, 0));
    ::GetObjectW(handle, sizeof(font), &font);
    return font;
}

// The size `text` takes in the control's font, wrapped at `wrapWidth` unless 0.
inline SIZE textExtent(const ui::Control& control, const std::wstring& text, int wrapWidth) {
    const ui::WindowDC dc(control.handle());
    const ui::SelectedObject font(
        dc.get(), reinterpret_cast<HFONT>(::SendMessageW(control.handle(), WM_GETFONT, 0, 0)));
    RECT measured{0, 0, wrapWidth, 0};
    ::DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &measured,
                DT_CALCRECT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    return {measured.right, measured.bottom};
}

// Every visible control lies within its parent's client area, and its text fits in it
// beside what else the control draws (a check box's box, the spin buttons, a button's
// frame, the group box's line). An edit box scrolls its text instead; a combo box takes
// the height of its font.
inline void expectEverythingFits(const ui::Form& form) {
    const int dpi = form.dpi();
    const int margin = picture::scaleToDpi(4, dpi);
    for (const ui::Control* control : form.controls()) {
        if (!control->visible()) continue;
        SCOPED_TRACE(control->name());
        const RECT bounds = control->bounds();
        RECT parent{};
        ::GetClientRect(::GetParent(control->handle()), &parent);
        EXPECT_GE(bounds.left, 0);
        EXPECT_GE(bounds.top, 0);
        EXPECT_LE(bounds.right, parent.right);
        EXPECT_LE(bounds.bottom, parent.bottom);
        if (dynamic_cast<const ui::EditBox*>(control) || dynamic_cast<const ui::ComboBox*>(control))
            continue;

        RECT client{};
        ::GetClientRect(control->handle(), &client);
        int besides = 0, above = 0;
        if (dynamic_cast<const ui::CheckBox*>(control)) {
            besides = ui::systemMetricForDpi(SM_CXMENUCHECK, dpi);
        } else if (dynamic_cast<const ui::GroupBox*>(control)) {
            besides = 4 * margin;
        } else if (dynamic_cast<const ui::SpinEdit*>(control)) {
            besides = ui::systemMetricForDpi(SM_CXVSCROLL, dpi);
        } else if (!dynamic_cast<const ui::Label*>(control) && !control->text().empty()) {
            besides = above = 2 * margin;  // a push button
        }
        const int wrap = control->props().wordWrap ? client.right : 0;
        const SIZE text = textExtent(*control, control->text(), wrap);
        EXPECT_LE(text.cx + besides, client.right) << "the text is cut off at the right";
        if (!dynamic_cast<const ui::GroupBox*>(control)) {
            EXPECT_LE(text.cy + above, client.bottom) << "the text is cut off at the bottom";
        }
    }
}

// No two visible controls of one parent share a pixel: a label grown to its text, for
// one, does not run into the control beside it.
inline void expectNoSiblingsOverlap(const ui::Form& form) {
    const std::vector<ui::Control*> controls = form.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const ui::Control& a = *controls[i];
            const ui::Control& b = *controls[j];
            if (!a.visible() || !b.visible()) continue;
            if (::GetParent(a.handle()) != ::GetParent(b.handle())) continue;
            const RECT first = a.bounds(), second = b.bounds();
            RECT common{};
            EXPECT_FALSE(::IntersectRect(&common, &first, &second))
                << a.name() << " overlaps " << b.name();
        }
    }
}

// Moves `form` to a monitor of each common DPI above the design's in turn, back to 96 dpi
// after each, and runs `check` at each.
template <typename Check>
void atEveryDpi(ui::Form& form, Check check) {
    for (const int dpi : {120, 144, 192}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        sendDpiChange(form, dpi);
        check(dpi);
        sendDpiChange(form, picture::kDesignDpi);
    }
}
