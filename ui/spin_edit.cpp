#include "ui/spin_edit.h"

#include <commctrl.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "ui/dpi.h"

namespace ui {

// Trims blanks, narrows to ASCII and lets from_chars do the reading: " +12 " gives 12, while
// "12a", "1 2" and a text of blanks give nothing.
std::optional<int> parseWholeNumber(std::wstring_view text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(L" \t") - first + 1);
    std::string digits;
    for (wchar_t c : text) {
        // Refusing anything beyond ASCII keeps the narrowing cast below from turning a foreign
        // character into a digit.
        if (c > 0x7F) return std::nullopt;
        digits.push_back(static_cast<char>(c));
    }
    // from_chars takes a minus sign but no plus sign.
    std::string_view number = digits;
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        // With the plus gone, "+-5" would otherwise read as -5.
        if (number.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Stopping before the end means trailing characters; a number too large for an int is an error
    // too, so it gives nothing rather than the largest int.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

int SpinEdit::value() const {
    // Clamping needs MinValue <= MaxValue. In a range of 1 to 10, "25" reads as 10 and "abc" as 1.
    return std::clamp(parseWholeNumber(text()).value_or(MinValue), MinValue, MaxValue);
}

void SpinEdit::setValue(int value) {
    setText(std::to_wstring(std::clamp(value, MinValue, MaxValue)));
}

void SpinEdit::step(int direction) {
    // The sum is taken in long long, as a value at the limit of int would overflow before the
    // clamp.
    const long long next = static_cast<long long>(value()) + direction;
    setValue(static_cast<int>(std::clamp<long long>(next, MinValue, MaxValue)));
}

void SpinEdit::notify(WORD code) {
    if (code == EN_KILLFOCUS) setValue(value());
    if (code == EN_CHANGE) raise(OnChange, *this);
}

void SpinEdit::created() {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_UPDOWN_CLASS};
    ::InitCommonControlsEx(&classes);
    // As a child of the edit box, the up-down control sends its WM_NOTIFY there, where the hook
    // below picks it up.
    buttons_ = ::CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, handle(),
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // The position never moves: each press is one step of our own value.
    ::SendMessageW(buttons_, UDM_SETRANGE32, 0, 2);
    ::SendMessageW(buttons_, UDM_SETPOS32, 0, 1);
    editHook_.emplace(handle(), [this](UINT message, WPARAM wparam, LPARAM lparam) {
        return editMessage(message, wparam, lparam);
    });
}

// The up-down control takes a width of its own when it is created: it is sized here, as
// wide as a scroll bar at the form's DPI. A new font resets the margin the text keeps.
void SpinEdit::arrange() {
    RECT client{};
    ::GetClientRect(handle(), &client);
    const int width = systemMetricForDpi(SM_CXVSCROLL, host().dpi());
    ::SetWindowPos(buttons_, nullptr, client.right - width, 0, width, client.bottom,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(handle(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width));
}

LRESULT SpinEdit::editMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lparam);
            if (header->hwndFrom == buttons_ && header->code == UDN_DELTAPOS) {
                // Only the sign of iDelta counts. Returning 1 refuses the position change, so it
                // stays at 1 within 0 to 2, with room to move either way.
                step(reinterpret_cast<const NMUPDOWN*>(lparam)->iDelta > 0 ? 1 : -1);
                return 1;
            }
            break;
        }
        case WM_KEYDOWN:
            if (wparam == VK_UP || wparam == VK_DOWN) {
                step(wparam == VK_UP ? 1 : -1);
                // Not passed on, as the edit box would move its caret for the same key.
                return 0;
            }
            break;
    }
    return editHook_->callNext(message, wparam, lparam);
}

}  // namespace ui
