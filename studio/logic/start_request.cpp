/*
 * Decides by the number of arguments and the extension, filling either `open` or `pictures`, never
 * both; two savers named together count as pictures.
 */
#include "studio/logic/start_request.h"

#include "authoring/utf8_path.h"
#include "common/ascii.h"

namespace studio {

StartRequest startRequest(const std::vector<std::filesystem::path>& arguments) {
    if (arguments.size() == 1) {
        const std::string ext = glimmer::asciiLower(authoring::utf8FromPath(arguments[0].extension()));
        if (ext == ".scr" || ext == ".exe") return {arguments[0], {}};
    }
    return {std::nullopt, arguments};
}

}  // namespace studio
