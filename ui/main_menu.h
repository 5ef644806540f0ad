// A form's menu bar declared as data: menus of items, each with a name, a caption with
// its mnemonic, an optional shortcut and a click event. The shortcuts become the form's
// accelerator table and are shown beside their captions.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/handles.h"

namespace ui {

// A virtual key with FCONTROL, FSHIFT and FALT as modifiers; key 0 is no shortcut.
struct Shortcut {
    BYTE modifiers = 0;
    WORD key = 0;
};

// "Ctrl+Shift+S", "Del", "Esc", "F5".
std::wstring shortcutText(Shortcut shortcut);

struct MenuItemRow {
    std::string name;      // empty for a separator
    std::wstring caption;  // "&Open..."
    Shortcut shortcut;
    Event onClick;
};

struct MenuRow {
    std::wstring caption;  // "&File"
    std::vector<MenuItemRow> items;
};

class MenuItem : public Component {
  public:
    MenuItem(const MenuItemRow& row, HMENU menu, WORD id)
        : OnClick(row.onClick), menu_(menu), id_(id) {
        setName(row.name);
    }
    Event OnClick;
    // A disabled item is greyed and neither it nor its shortcut does anything.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

  private:
    HMENU menu_;
    WORD id_;
    bool enabled_ = true;
};

using OwnedAccelerators = Owned<HandleTraits<HACCEL, ::DestroyAcceleratorTable>>;

class MainMenu {
  public:
    // Builds the bar and gives it to `window`, which destroys it with itself.
    void create(HWND window, const std::vector<MenuRow>& rows);
    bool empty() const { return items_.empty(); }
    // A WM_COMMAND from the bar or an accelerator: the item's click; false for other ids.
    bool command(WORD id);
    // Turns a shortcut key of `window` into its command; true when it did.
    bool translate(HWND window, MSG& message) const;
    MenuItem* item(const std::string& name) const;
    // Puts `captions` in front of the item `before`, in place of the ones put there
    // earlier, with a separator after them; a click on one raises `onClick` with its
    // place in the list. One such list to a menu bar (a File menu's recent files).
    void setList(const std::string& before, const std::vector<std::wstring>& captions,
                 std::function<void(std::size_t)> onClick);

  private:
    std::vector<std::unique_ptr<MenuItem>> items_;
    HMENU bar_ = nullptr;
    std::size_t listSize_ = 0;
    std::function<void(std::size_t)> onListClick_;
    OwnedAccelerators accelerators_;
};

}  // namespace ui
