// The show of the document being edited, run in Studio's preview pane as the saver runs
// it: its background, its placement of pictures and its timing, following each change of
// the pictures and the settings at once. Pictures are decoded from the document's files
// at the pane's size as they come on screen, each as the saver will have it: converted
// where it must be, composed over the gradient's start and fitted as saving does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "authoring/edited_saver.h"
#include "studio/shown_picture.h"
#include "ui/show_screen.h"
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
    // The index of the picture on screen in the document's list.
    std::optional<int> shown() const { return shown_; }
    std::uint32_t interval() const { return timer_.interval(); }

  private:
    // Puts picture `index` on screen, unless it is the one there already; false when it
    // cannot be shown.
    bool show(int index);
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
};

}  // namespace studio
