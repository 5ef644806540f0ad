// A form's controls laid out at its DPI: the table of controls made in tab order, the
// form's font at that DPI, the layout done again when the DPI changes or the design is
// scaled, and the child windows kept over the whole client area.
#pragma once

#include <windows.h>

#include <vector>

#include "picture/dpi_scaling.h"
#include "ui/control.h"
#include "ui/control_host.h"
#include "ui/font.h"
#include "ui/handles.h"

namespace ui {

class FormLayout {
  public:
    // `font` is the form's designed font; it outlives the layout.
    explicit FormLayout(FontStyle& font) : designedFont_(font) {}

    int dpi() const { return dpi_; }
    HFONT fontHandle() const { return font_.get(); }
    // Makes the font for `dpi` and lays the controls out for it.
    void setDpi(int dpi);
    // Scales the designed font and every control's designed place and font by
    // multiplier/divisor, and lays the controls out again.
    void scaleBy(int multiplier, int divisor);

    // Makes the controls of `table` on `window`, each parent before its children.
    void createControls(ControlHost& host, HWND window, const std::vector<ControlRow>& table);
    // Every control, nested ones included, in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* controlOf(HWND window) const;
    // The control a label names: the next one in the table that takes the focus, beside
    // the label (same parent), which the label precedes in the window order; nullptr for
    // a window that is not a label of the table.
    Control* labelledBy(HWND label) const;
    void forget(Control& control);

    void alignToClient(HWND child, picture::Size client);
    void placeChild(HWND child, const RECT& place);
    // The client area's size as designed at 96 dpi; anchored controls follow the rest.
    void setDesignedClient(picture::Size client) { designedClient_ = client; }
    picture::Size growth() const { return growth_; }
    // Keeps client-aligned windows over the client area and places anchored controls.
    void clientResized(picture::Size client);

  private:
    // Gives each control of `table` that a reader would not name well by itself its
    // name: the table's, or its label's.
    void nameControls(const std::vector<ControlRow>& table);
    void createChildren(ControlHost& host, const std::vector<ControlRow>& table, Control* parent,
                        HWND window);

    FontStyle& designedFont_;
    int dpi_ = picture::kDesignDpi;
    OwnedFont font_;
    std::vector<Control*> controls_;
    std::vector<std::pair<const Control*, Control*>> labels_;  // label, the control it names
    std::vector<HWND> clientAligned_;
    picture::Size designedClient_;
    picture::Size client_;  // as last resized
    picture::Size growth_;
    int nextId_ = 100;
};

}  // namespace ui
