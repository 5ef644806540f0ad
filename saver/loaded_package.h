// The saver's own package as loading found it, for the main window to adopt: the trailer
// with the user's settings merged in, the slideshow, the background picture and the sound.
#pragma once

#include <optional>
#include <string_view>

#include "common/result.h"
#include "common/saver_package.h"
#include "saver/slideshow.h"
#include "ui/handles.h"
#include "ui/picture.h"
#include "ui/system.h"

namespace saver {

// The sound's temporary file, deleted at close, and the player's device when it is played.
struct LoadedSound {
    ui::TemporaryFile file;
    std::optional<std::string_view> device;
};

// Each part is there once its step succeeded. Loading stops at the first step that fails,
// and the parts before it stay, for the window to apply as far as loading got.
struct LoadedPackage {
    // The package's record, with the user's settings merged in as far as they were read.
    std::optional<glimmer::SaverTrailer> trailer;
    bool settingsMerged = false;
    std::optional<Slideshow> show;
    // Nothing also for a package without a background picture.
    std::optional<ui::Picture> background;
    // Nothing also for a sound of a type that is never played.
    std::optional<LoadedSound> sound;
    // The failure of the step that stopped loading, if one did.
    glimmer::Status outcome;
};

// Loads the saver's own file and the user's settings, step by step; `configOnly` stops
// after the settings.
LoadedPackage loadSaverPackage(ui::System& system, bool configOnly);

}  // namespace saver
