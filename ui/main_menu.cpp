#include "ui/main_menu.h"

#include <algorithm>

namespace ui {
namespace {

// Command ids of menu items; control ids stay below.
constexpr WORD kFirstItemId = 0x8000;
constexpr WORD kFirstListId = 0xA000;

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
    bar_ = bar;
    if (!accelerators.empty())
        accelerators_.reset(::CreateAcceleratorTableW(accelerators.data(),
                                                      static_cast<int>(accelerators.size())));
}

bool MainMenu::command(WORD id) {
    if (id >= kFirstListId && static_cast<std::size_t>(id - kFirstListId) < listSize_) {
        if (onListClick_) onListClick_(id - kFirstListId);
        return true;
    }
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

void MainMenu::setList(const std::string& before, const std::vector<std::wstring>& captions,
                       std::function<void(std::size_t)> onClick) {
    const auto anchor = std::ranges::find_if(items_, [&](const auto& item) { return item->name() == before; });
    if (anchor == items_.end()) return;
    const auto anchorId = static_cast<UINT>(kFirstItemId + (anchor - items_.begin()));
    for (int i = 0; i < ::GetMenuItemCount(bar_); ++i) {
        HMENU menu = ::GetSubMenu(bar_, i);
        int position = 0;
        while (position < ::GetMenuItemCount(menu) && ::GetMenuItemID(menu, position) != anchorId)
            ++position;
        if (position == ::GetMenuItemCount(menu)) continue;
        // The earlier list and its separator stand right in front of the anchor.
        const int earlier = listSize_ ? static_cast<int>(listSize_) + 1 : 0;
        for (int k = 0; k < earlier; ++k) ::DeleteMenu(menu, position - earlier, MF_BYPOSITION);
        position -= earlier;
        for (std::size_t k = 0; k < captions.size(); ++k)
            ::InsertMenuW(menu, static_cast<UINT>(position++), MF_BYPOSITION | MF_STRING,
                          kFirstListId + k, captions[k].c_str());
        if (!captions.empty())
            ::InsertMenuW(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        listSize_ = captions.size();
        onListClick_ = std::move(onClick);
        return;
    }
}

}  // namespace ui
