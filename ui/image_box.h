// A small still picture on a form, such as a thumbnail beside a file's name: drawn
// centred at its own size over the form's face, its transparent parts showing the face.
#pragma once

#include <optional>

#include "ui/control.h"
#include "ui/dib.h"
#include "ui/window_subclass.h"

namespace ui {

class ImageBox : public Control {
  public:
    ImageBox() = default;

    // An empty bitmap shows nothing but the face.
    void setImage(Dib image);
    const Dib& image() const { return image_; }

  protected:
    const wchar_t* windowClass() const override { return L"STATIC"; }
    DWORD style() const override { return 0; }
    void created() override;

  private:
    void paintImage() const;

    Dib image_;
    std::optional<WindowSubclass> paintHook_;
};

}  // namespace ui
