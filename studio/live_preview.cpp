#include "studio/live_preview.h"

#include <utility>

#include "saver/logic/seconds.h"
#include "studio/logic/preview_order.h"
#include "ui/color.h"
#include "ui/debug_output.h"

namespace studio {

LivePreview::LivePreview(ui::ShowScreen& screen)
    : screen_(screen), frames_(screen.Picture), textures_(screen.Bg) {
    timer_.OnTimer = [this] { next(); };
    timer_.setEnabled(true);
    frames_.OnFailed = [this](const glimmer::Error& error) { pictureFailed(error); };
    // A background the saver cannot tile leaves the gradient, as in the saver.
    textures_.OnFailed = [](const glimmer::Error& error) {
        ui::writeDebugOutput("preview background", error.message());
    };
}

void LivePreview::follow(const authoring::EditedSaver& document) {
    const authoring::SaverDocument settings = document.document();
    screen_.Bg.setGradientColors(ui::resolveColor(settings.gradientStart),
                                 ui::resolveColor(settings.gradientStop));
    followLook(savedLook(settings));
    followBackground(settings.background);
    screen_.Picture.setStretch(settings.stretch);
    screen_.Picture.setKeepProportions(settings.keepProportions);
    // Set again only when it changes: setting it starts the count anew.
    if (const auto interval = saver::timerIntervalMs(settings.seconds); interval != timer_.interval())
        timer_.setInterval(interval);

    std::vector<std::filesystem::path> files;
    for (const auto& picture : document.pictures()) files.push_back(picture.file);
    if (files == files_ && (shownFile_ || !shown_)) return;
    const std::vector<std::filesystem::path> before = std::exchange(files_, std::move(files));
    failed_.clear();
    shown_ = pictureAfterEdit(before, shown_, files_, [this](int index) { return show(index); });
    if (!shown_) showNone();
}

void LivePreview::next() {
    shown_ = pictureAfter(shown_, static_cast<int>(files_.size()),
                          [this](int index) { return show(index); });
    if (!shown_) showNone();
    timer_.setEnabled(timer_.enabled());  // a full interval for this picture
}

void LivePreview::setPlaying(bool playing) { timer_.setEnabled(playing); }

bool LivePreview::show(int index) {
    const std::filesystem::path& file = files_[static_cast<std::size_t>(index)];
    if (file == shownFile_) return true;
    if (failed_.contains(file)) return false;
    frames_.show([file, look = look_] { return loadShownPicture(file, look); });
    shownFile_ = file;
    return true;
}

// Passed over from then on, as the saver passes over a picture it cannot show; the
// count of pictures that can fail bounds how often this moves on.
void LivePreview::pictureFailed(const glimmer::Error& error) {
    ui::writeDebugOutput("preview", error.message());
    if (shownFile_) failed_.insert(*shownFile_);
    shownFile_.reset();
    next();
}

void LivePreview::showNone() {
    frames_.clear();
    shownFile_.reset();
}

void LivePreview::followLook(const SavedLook& look) {
    if (look == look_) return;
    look_ = look;
    shownFile_.reset();
    background_.reset();
}

// The background on screen stays until the one chosen now is ready.
void LivePreview::followBackground(const std::optional<std::filesystem::path>& file) {
    if (file == background_) return;
    background_ = file;
    if (!file) {
        textures_.clear();
        return;
    }
    textures_.show([file = *file, look = look_] { return loadShownPicture(file, look); });
}

}  // namespace studio
