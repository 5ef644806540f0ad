#include "ui/text.h"

#include <windows.h>

namespace ui {

namespace {

std::wstring widen(UINT page, std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(page, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(page, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string narrow(UINT page, std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length =
        ::WideCharToMultiByte(page, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(page, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

}  // namespace

std::wstring widenAnsi(std::string_view text) { return widen(CP_ACP, text); }
std::string narrowAnsi(std::wstring_view text) { return narrow(CP_ACP, text); }
std::wstring widenUtf8(std::string_view text) { return widen(CP_UTF8, text); }
std::string narrowUtf8(std::wstring_view text) { return narrow(CP_UTF8, text); }

}  // namespace ui
