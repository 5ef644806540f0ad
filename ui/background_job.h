// Work that leaves the window's thread: one job at a time runs on a thread of its own,
// and OnDone is called on the thread that made the job's owner, as a window message,
// once the job has ended. Nothing on that thread ever waits for a job, except letting
// go of its owner, which asks a running job to stop and waits for its end.
#pragma once

#include <windows.h>

#include <functional>
#include <stop_token>
#include <thread>

#include "ui/window.h"

namespace ui {

class BackgroundJob final : private BaseWindow<BackgroundJob> {
    friend class BaseWindow<BackgroundJob>;

  public:
    BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    ~BackgroundJob() = default;

    // Called once for each job after it has ended; what the job wrote is then safe to read.
    std::function<void()> OnDone;

    // Runs `job` on a new thread. No job may be running (a programming fault otherwise):
    // start the next one from OnDone or later. The job sees a stop request through its token;
    // whatever it throws ends it, with the text in the debug output.
    void start(std::function<void(std::stop_token)> job);
    // Asks the running job, if any, to stop; it still ends with OnDone.
    void requestStop() { thread_.request_stop(); }
    // From the start until OnDone.
    bool running() const { return thread_.joinable(); }

  private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Declared after the window (a base): ended first, so no job outlives its message.
    std::jthread thread_;
};

}  // namespace ui
