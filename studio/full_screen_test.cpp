#include "studio/full_screen_test.h"

#include "authoring/refusal.h"

glimmer::Result<std::unique_ptr<FullScreenTest>> FullScreenTest::start(
    ui::System& system, const authoring::EditedSaver& saver,
    const std::filesystem::path& bareImage) {
    auto folder = authoring::WorkFolder::create(system.temporaryDirectory());
    if (!folder) return folder.error();
    const std::filesystem::path file = (*folder)->path() / "Test.scr";
    if (glimmer::Status s = saver.writeCopy(file, bareImage); !s) return s.error();
    std::unique_ptr<FullScreenTest> run(new FullScreenTest);
    run->process_ = system.startProgram(file.wstring(), L"/s");
    if (!run->process_) return authoring::refusal("full screen", "the saver did not start");
    run->folder_ = std::move(*folder);
    run->watch_.OnTimer = [raw = run.get()] { raw->checkEnded(); };
    run->watch_.setInterval(200);
    run->watch_.setEnabled(true);
    return run;
}

void FullScreenTest::checkEnded() {
    if (::WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) return;
    watch_.setEnabled(false);
    process_.reset();
    folder_.reset();
}
