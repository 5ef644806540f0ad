/*
 * Accepts a file name as it stands or refuses it, without repairing anything.
 */
#include "common/plain_file_name.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <string>

namespace glimmer {
namespace {

bool isForbiddenCharacter(wchar_t c) {
    // Control characters, NUL included, are refused along with separators and the drive colon.
    return c < 32 || std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos;
}

// Device names stay devices whatever extension follows them.
bool isDeviceName(std::wstring_view name) {
    // Cut at the first dot, then stripped of trailing spaces: "nul .tar.gz" becomes "nul".
    std::wstring base(name.substr(0, name.find(L'.')));
    while (!base.empty() && base.back() == L' ') base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    static constexpr std::array<std::wstring_view, 6> kDevices = {L"CON", L"PRN",    L"AUX",
                                                                  L"NUL", L"CONIN$", L"CONOUT$"};
    if (std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end()) return true;
    // Four characters exactly, so "COM1" is a device while "COM10" is an ordinary name.
    const bool numbered =
        base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT"));
    return numbered && base[3] >= L'0' && base[3] <= L'9';
}

}  // namespace

bool isPlainFileName(std::wstring_view name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    if (std::any_of(name.begin(), name.end(), isForbiddenCharacter)) return false;
    // back() needs a non-empty name, which the first test ensures.
    if (name.back() == L'.' || name.back() == L' ') return false;
    return !isDeviceName(name);
}

}  // namespace glimmer
