// Writes the layout of another program's window, as the system keeps it, to the file
// named by argument 2: a line "client W H" for the visible top-level window captioned
// argument 1 that has child windows, then a line "TEXT|LEFT|TOP|RIGHT|BOTTOM" for each
// of its child windows, nested ones included, in its parent's client coordinates.
// Exits with 1 when there is no such window.
#include <windows.h>

#include <cstdio>
#include <string>

#include "common/owned_c_file.h"

namespace {

struct Search {
    std::wstring caption;
    HWND found = nullptr;
};

// Asked of the window itself: the system keeps no text of another program's edit box.
std::wstring textOf(HWND window) {
    const auto length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

BOOL CALLBACK lookAt(HWND window, LPARAM searchParameter) {
    auto& search = *reinterpret_cast<Search*>(searchParameter);
    if (::IsWindowVisible(window) && ::GetWindow(window, GW_CHILD) &&
        textOf(window) == search.caption) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK writeChild(HWND child, LPARAM fileParameter) {
    RECT place{};
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    std::fprintf(reinterpret_cast<std::FILE*>(fileParameter), "%ls|%ld|%ld|%ld|%ld\n",
                 textOf(child).c_str(), place.left, place.top, place.right, place.bottom);
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    Search search{argv[1]};
    ::EnumWindows(lookAt, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return 1;
    const glimmer::OwnedCFile file = glimmer::OwnedCFile::open(argv[2], "w");
    if (!file) return 2;
    RECT client{};
    ::GetClientRect(search.found, &client);
    std::fprintf(file.get(), "client %ld %ld\n", client.right, client.bottom);
    ::EnumChildWindows(search.found, writeChild, reinterpret_cast<LPARAM>(file.get()));
    return 0;
}
