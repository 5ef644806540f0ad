// The show in a pane: one screen of it, drawn by the saver's own background and picture
// controls, in the largest rectangle of the screen's shape that fits the pane, black round
// it, as a smaller screen of that shape shows it. The screen follows the pane's size.
#pragma once

#include <memory>
#include <optional>

#include "picture/rect.h"
#include "ui/control.h"
#include "ui/show_screen.h"
#include "ui/window_subclass.h"

namespace ui {

class ShowPane : public Control {
  public:
    ShowPane() = default;

    // The shape of the screen the show is for, the primary monitor's size as a rule.
    void setScreenShape(picture::Size shape);
    // Made with the pane.
    ShowScreen& screen() { return *screen_; }
    const ShowScreen& screen() const { return *screen_; }
    // Where the screen lies in the pane's client area.
    RECT screenRect() const;

  protected:
    const wchar_t* windowClass() const override { return L"STATIC"; }
    DWORD style() const override { return WS_CLIPCHILDREN; }
    void created() override;
    void arrange() override;

  private:
    picture::Size shape_{16, 9};
    std::unique_ptr<ShowScreen> screen_;
    std::optional<WindowSubclass> paintHook_;  // paints the bars black
};

}  // namespace ui
