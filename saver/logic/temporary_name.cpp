/*
 * Joins base, process id and extension without separators or checks.
 */
#include "saver/logic/temporary_name.h"

namespace saver {

std::wstring temporaryFileName(std::wstring_view base, std::uint32_t processId,
                               std::wstring_view ext) {
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring name(base);
    // Takes the highest four bits first and keeps leading zeros: 0x1A2C becomes 00001A2C.
    for (int shift = 28; shift >= 0; shift -= 4) name += kDigits[(processId >> shift) & 0xF];
    name += ext;
    return name;
}

}  // namespace saver
