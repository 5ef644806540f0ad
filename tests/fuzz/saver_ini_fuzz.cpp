// saver.ini's reader on any text: a refusal or a document, and a document reads back
// from what it writes as the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "authoring/saver_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto ini = authoring::parseSaverIni(text, "", "saver.ini");
    if (!ini) return 0;
    const std::string written = authoring::saverIniText(*ini, {"comment"});
    auto again = authoring::parseSaverIni(written, "", "saver.ini");
    if (!again || authoring::saverIniText(*again, {"comment"}) != written) std::abort();
    return 0;
}
