#include "ui/main_menu.h"

namespace ui {
namespace {

// Command ids of menu items; control ids stay below.
constexpr WORD kFirstItemId = 0x8000;

}  // namespace

std::wstring shortcutText(Shortcut shortcut) {
    std::wstring text;
    if (shortcut.modifiers & FCONTROL) text += L"Ctrl+";
    if (shortcut.modifiers & FSHIFT) text += L"Shift+";
    if (shortcut.modifiers & FALT) text += L"Alt+";
    if (shortcut.key >= VK_F1 && shortcut.key <= VK_F12)
        return text + L"F" + std::to_wstring(shortcut.key - VK_F1 + 1);
    switch (shortcut.key) {
        case VK_DELETE: return text + L"Del";
        case VK_ESCAPE: return text + L"Esc";
        case VK_UP: return text + L"Up";
        case VK_DOWN: return text + L"Down";
    }
    return text + static_cast<wchar_t>(shortcut.key);
}

void MainMenu::create(HWND window, const std::vector<MenuRow>& rows) {
    HMENU bar = ::CreateMenu();
    std::vector<ACCEL> accelerators;
    for (const MenuRow& row : rows) {
        HMENU menu = ::CreatePopupMenu();
        for (const MenuItemRow& itemRow : row.items) {
            if (itemRow.name.empty()) {
                ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            const WORD id = static_cast<WORD>(kFirstItemId + items_.size());
            items_.push_back(std::make_unique<MenuItem>(itemRow, menu, id));
            std::wstring caption = itemRow.caption;
            if (itemRow.shortcut.key) {
                caption += L"\t" + shortcutText(itemRow.shortcut);
                accelerators.push_back(ACCEL{static_cast<BYTE>(FVIRTKEY | itemRow.shortcut.modifiers),
                                             itemRow.shortcut.key, id});
            }
            ::AppendMenuW(menu, MF_STRING, id, caption.c_str());
        }
        ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), row.caption.c_str());
    }
    ::SetMenu(window, bar);
    if (!accelerators.empty())
        accelerators_.reset(::CreateAcceleratorTableW(accelerators.data(),
                                                      static_cast<int>(accelerators.size())));
}

bool MainMenu::command(WORD id) {
    if (id < kFirstItemId || static_cast<std::size_t>(id - kFirstItemId) >= items_.size())
        return false;
    MenuItem& item = *items_[id - kFirstItemId];
    if (!item.enabled()) return true;
    raise(item.OnClick, item);
    return true;
}

bool MainMenu::translate(HWND window, MSG& message) const {
    return accelerators_ && ::TranslateAcceleratorW(window, accelerators_.get(), &message) != 0;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    ::EnableMenuItem(menu_, id_, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

MenuItem* MainMenu::item(const std::string& name) const {
    for (const auto& item : items_)
        if (item->name() == name) return item.get();
    return nullptr;
}

}  // namespace ui
