// The background control: a top-to-bottom colour gradient, or a picture tiled from the
// top-left corner and cut at the edges; never both. Laid out for a screen of another size,
// it shows that screen scaled into the control, its tiles with it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/result.h"
#include "ui/dib.h"
#include "ui/painted_window.h"
#include "ui/picture.h"

namespace ui {

struct BackgroundState {
    std::uint32_t gradientColorStart = 0;  // 0x00BBGGRR, along the top edge
    std::uint32_t gradientColorStop = 0;   // along the bottom edge
    Dib texture;                           // shown instead of the gradient when set
    picture::Size layout;                  // the screen laid out for; none: the client area
    Dib scaledTexture;                     // a tile as the client shows it, where scaled
};

// Paints the background straight onto `dc`, for when there is no memory for a bitmap of
// the whole client: a texture one row of tiles at a time.
void paintBackground(HDC dc, picture::Size client, const BackgroundState& state);

// A background picture ready to be shown, made on any thread: its pixels, and a tile as
// a client of the size it was made for shows it, where that client is scaled.
struct Texture {
    Dib pixels;
    Dib scaled;
};

// `picture` rendered for a background laid out for `layout` (none: for the client itself)
// and shown in a client of size `client`. Refused for a picture that cannot be rendered
// and without memory for it.
glimmer::Result<Texture> renderTexture(const Picture& picture, picture::Size layout,
                                       picture::Size client);

class Background final : private PaintedWindow<Background> {
    friend class BaseWindow<Background>;
    friend class PaintedWindow<Background>;

  public:
    Background(HWND parent, const RECT& rect);
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    ~Background() = default;

    HWND window() const { return handle(); }

    void setGradientColors(std::uint32_t start, std::uint32_t stop);
    // Turns the texture on and with it the gradient off. A picture that cannot be
    // rendered leaves the background as it was.
    glimmer::Status setTexture(const Picture& picture);
    // The same with a texture rendered beforehand; one rendered for another size of the
    // control is scaled anew.
    void setTexture(Texture texture);
    // Turns the texture off and the gradient back on.
    void clearTexture();
    bool showsTexture() const { return static_cast<bool>(state_.texture); }
    // Lays the background out for a screen of `layout`'s size and shows that screen scaled
    // into the control; none: for the control's own size.
    void setLayout(picture::Size layout);
    picture::Size layout() const { return state_.layout; }
    // What the background shows, composed once for its size and its state: the controls
    // above draw their uncovered parts from it. Empty while there is no memory for it.
    const Dib& composed() const { return composed_; }

  private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void compose();
    void paint(HDC dc, picture::Size client) const;
    void invalidate() const;

    BackgroundState state_;
    Dib composed_;
};

}  // namespace ui
