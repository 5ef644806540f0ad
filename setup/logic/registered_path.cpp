/*
 * Falls back to the long target path when the short one is empty.
 */
#include "setup/logic/registered_path.h"

namespace setup {

std::wstring registeredPath(const std::wstring& target, const std::wstring& shortPath) {
    return shortPath.empty() ? target : shortPath;
}

}  // namespace setup
