// A control on a form, made from one row of the form's table of controls: where it
// sits, what it shows, its properties and its click event.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "picture/rect.h"
#include "ui/accessible_name.h"
#include "ui/component.h"
#include "ui/control_host.h"
#include "ui/font.h"
#include "ui/handles.h"

namespace ui {

class Control;

// Left, top, width and height in the parent's client area, designed at 96 dpi.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

// A designed place at `dpi`, in pixels.
RECT scaledPlace(const Place& place, int dpi);

enum class Cursor { Default, HandPoint };

// The edges of the form a control keeps its distance to as the form grows beyond its
// design: anchored left and right it grows wider, right alone it moves; the same for
// top and bottom. Only for the form's own controls.
struct Anchors {
    bool left = true, top = true, right = false, bottom = false;
    bool moves() const { return right || bottom; }
};

struct ControlProps {
    int tabOrder = -1;              // within the parent; -1 for controls that take no focus
    bool isDefault = false;         // pressed by Enter unless another button has the focus
    bool isCancel = false;          // pressed by Esc
    int modalResult = 0;            // ends a modal form with this result when clicked
    std::optional<FontStyle> font;  // the form's font when not given
    bool visible = true;
    bool wordWrap = false;
    bool autoSize = false;  // exactly as large as its text; otherwise never smaller than designed
    bool checked = false;
    bool border = false;
    Cursor cursor = Cursor::Default;
    Anchors anchors;
    // What a screen reader calls the control where neither its caption nor a label
    // before it says what it is (a colour swatch), or says it plainly enough (one of two
    // "Choose..." buttons).
    std::wstring accessibleName;
};

// One row of a form's table of controls. The control's C++ type is its kind.
struct ControlRow {
    Control& control;
    std::string name;
    Control* parent;  // nullptr: the form itself
    Place place;
    std::wstring caption;
    ControlProps props;
    Event onClick;
};

// The properties of a credit link: blue underlined Tahoma 8 points, a hand pointer,
// as wide as its text.
ControlProps linkProps();

class Control : public Component {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control() override;

    HWND handle() const { return window_.get(); }
    ControlHost& host() const { return *host_; }
    const ControlProps& props() const { return props_; }

    std::wstring text() const;
    void setText(const std::wstring& text);
    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);
    // Position and size in the parent's client area, in pixels. A change of the form's
    // DPI places the control from its designed place again.
    RECT bounds() const;
    void setBounds(int left, int top, int width, int height);
    void bringToFront();
    void setFocus();
    COLORREF textColor() const;
    // The name given to screen readers in place of the one the system would find; empty
    // where the control's own caption names it.
    std::wstring accessibleName() const;
    void setAccessibleName(const std::wstring& name);
    // Raises the click event as a user's click would.
    virtual void click();

    Event OnClick;

    // Used by the form.
    void create(ControlHost& host, HWND parent, const ControlRow& row, int id);
    // Places the control and sets its font from the design at the host's DPI.
    void layOut();
    // Places the control from the design, as the host has grown; the font stays.
    void place();
    // Scales the designed place and an own font's height by multiplier/divisor; the host
    // lays the control out afterwards.
    void scaleDesign(int multiplier, int divisor);
    // A WM_COMMAND notification code from this control.
    virtual void notify(WORD code);
    // A WM_NOTIFY notification from this control; its answer to the notification.
    virtual LRESULT notified(const NMHDR& header);

  protected:
    Control() = default;
    virtual const wchar_t* windowClass() const = 0;
    virtual DWORD style() const = 0;
    virtual DWORD extendedStyle() const { return 0; }
    virtual void created() {}
    // After the place, the font or the text changed: controls that fit their text or
    // place inner parts do it here.
    virtual void arrange() {}

    // The designed place at the host's DPI, moved or grown with the host by its anchors.
    RECT designedBounds() const;
    // The size of `text` in the control's font: on one line, or wrapped at `wrapWidth`.
    picture::Size measureText(const std::wstring& text, int wrapWidth = 0) const;
    // Sizes the control from its designed place to hold `content`: exactly that with
    // autoSize, otherwise at least the designed size, so that no text is cut off.
    void sizeToHold(picture::Size content);

  private:
    ControlHost* host_ = nullptr;
    OwnedWindow window_;
    std::optional<AccessibleName> accessibleName_;  // declared after the window: goes first
    ControlProps props_;
    Place place_;  // designed, at 96 dpi
    OwnedFont ownFont_;
};

}  // namespace ui
