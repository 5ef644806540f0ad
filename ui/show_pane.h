// The show in a pane: one screen of it, drawn by the saver's own background and picture
// controls, laid out for the screen's size and scaled into the largest rectangle of its
// shape that fits the pane, black round it: the screen as a photograph of it shrunk to
// the pane shows it. The screen follows the pane's size.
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

    // The size of the screen the show is for, the primary monitor's as a rule. Until it
    // is known the pane shows a 16:9 screen of its own size.
    void setScreenSize(picture::Size screen);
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
    picture::Size screenSize_;
    std::unique_ptr<ShowScreen> screen_;
    std::optional<WindowSubclass> paintHook_;  // paints the bars black
};

}  // namespace ui
