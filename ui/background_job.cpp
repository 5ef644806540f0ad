/*
 * Runs a callable on a worker thread and posts a message to a message-only window when it ends, so
 * the completion handler runs in the owner's message loop.
 */
#include "ui/background_job.h"

#include <exception>
#include <utility>

#include "ui/debug_output.h"
#include "ui/failure.h"

namespace ui {
namespace {

constexpr UINT kJobEnded = WM_APP + 1;

}  // namespace

BackgroundJob::BackgroundJob() { createWindow(L"GlimmerBackgroundJob", {.parent = HWND_MESSAGE}); }

void BackgroundJob::start(std::function<void(std::stop_token)> job) {
    if (running()) programmingFault("a background job is still running");
    thread_ = std::jthread([window = handle(), job = std::move(job)](std::stop_token stop) {
        // An exception leaving a thread's function would end the program; caught here, it still
        // lets the end message be posted.
        try {
            job(stop);
        } catch (...) {
            writeCurrentExceptionToDebugOutput("background job");
        }
        ::PostMessageW(window, kJobEnded, 0, 0);
    });
}

// The thread has posted its last word; joining it makes what the job wrote visible here.
LRESULT BackgroundJob::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kJobEnded) return ::DefWindowProcW(handle(), message, wParam, lParam);
    // After the join running() is false, so OnDone may start the next job.
    thread_.join();
    if (OnDone) OnDone();
    return 0;
}

}  // namespace ui
