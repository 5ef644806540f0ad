// The show of the document being edited, run in Studio's preview pane as the saver runs
// it: its background, its placement of pictures and its timing, following each change of
// the pictures and the settings at once. Pictures are decoded from the document's files
// at the pane's size as they come on screen, off the window's thread, each showing once
// it is ready, and each as the saver will have it: converted where it must be, composed
// over the gradient's start and fitted as saving does. A file that fails to decode is
// passed over, as the saver passes over a picture it cannot show. The background picture
// is decoded off the window's thread too, the one before it staying until then.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "authoring/edited_saver.h"
#include "studio/shown_picture.h"
#include "ui/frame_renderer.h"
#include "ui/show_screen.h"
#include "ui/texture_renderer.h"
#include "ui/timer.h"

namespace studio {

class LivePreview {
  public:
    // Shows on `screen`, which outlives the preview. The show plays from the start.
    explicit LivePreview(ui::ShowScreen& screen);

    // Takes the document as it is now; only what changed is shown anew.
    void follow(const authoring::EditedSaver& document);
    // The next picture at once; the timer counts from there.
    void next();
    void setPlaying(bool playing);
    bool playing() const { return timer_.enabled(); }
    // The index in the document's list of the picture on screen, or of the one coming on
    // screen as soon as it is decoded.
    std::optional<int> shown() const { return shown_; }
    // The picture or the background asked for last is still being decoded.
    bool rendering() const { return frames_.rendering() || textures_.rendering(); }
    std::uint32_t interval() const { return timer_.interval(); }

  private:
    // Puts picture `index` on screen, unless it is the one there already; false when it
    // cannot be shown.
    bool show(int index);
    void pictureFailed(const glimmer::Error& error);
    void showNone();
    void followBackground(const std::optional<std::filesystem::path>& file);
    // A change of what saving does to pictures redraws the ones on screen.
    void followLook(const SavedLook& look);

    ui::ShowScreen& screen_;
    ui::Timer timer_;
    std::vector<std::filesystem::path> files_;
    std::optional<int> shown_;
    std::optional<std::filesystem::path> shownFile_;
    std::optional<std::filesystem::path> background_;
    SavedLook look_;  // what the picture and the background on screen were made with
    std::set<std::filesystem::path> failed_;  // of these files, failed to decode
    // Declared last: their threads end before what they read goes.
    ui::FrameRenderer frames_;
    ui::TextureRenderer textures_;
};

}  // namespace studio
