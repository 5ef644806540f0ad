// Reads a text that a Win32 call writes into a caller's buffer, for the calls that
// answer with the size they need (NUL included) when the buffer is too small and with
// the length they wrote otherwise.
#pragma once

#include <windows.h>

#include <string>

namespace ui {

// `call(buffer, size)` returns the length written, the size needed, or 0 on failure.
template <typename Call>
std::wstring querySystemString(Call call) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const auto length =
            static_cast<std::size_t>(call(text.data(), static_cast<DWORD>(text.size())));
        if (length == 0) return {};
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(length);
    }
}

}  // namespace ui
