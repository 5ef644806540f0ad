// "Test full screen": the saver as it is now, written to a file of its own in the
// temporary directory and run full screen with /s; the file goes once the run ends.
#pragma once

#include <filesystem>
#include <memory>

#include "authoring/edited_saver.h"
#include "authoring/work_folder.h"
#include "common/result.h"
#include "ui/handles.h"
#include "ui/system.h"
#include "ui/timer.h"

class FullScreenTest {
  public:
    // Refused when the saver cannot be written or the program does not start.
    static glimmer::Result<std::unique_ptr<FullScreenTest>> start(
        ui::System& system, const authoring::EditedSaver& saver,
        const std::filesystem::path& bareImage);
    bool running() const { return static_cast<bool>(process_); }

  private:
    FullScreenTest() = default;
    void checkEnded();

    std::unique_ptr<authoring::WorkFolder> folder_;
    ui::OwnedHandle process_;
    ui::Timer watch_;  // nothing on the window's thread waits for the run
};
