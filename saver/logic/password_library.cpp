#include "saver/logic/password_library.h"

namespace saver {

std::wstring passwordLibraryPath(std::wstring_view systemDirectory) {
    std::wstring path(systemDirectory);
    if (!path.empty() && path.back() != L'\\') path.push_back(L'\\');
    return path + L"MPR.DLL";
}

}  // namespace saver
