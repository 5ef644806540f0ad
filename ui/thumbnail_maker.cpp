#include "ui/thumbnail_maker.h"

#include <algorithm>
#include <utility>


namespace ui {
namespace {

constexpr UINT kThumbnailsFinished = WM_APP + 1;

}  // namespace

ThumbnailMaker::ThumbnailMaker(MakeFunction make, unsigned workers) : make_(std::move(make)) {
    createWindow(L"GlimmerThumbnailMaker", {.parent = HWND_MESSAGE});
    if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
    // A worker that cannot be started leaves no destructor to stop the others: stopped
    // here, they would be joined waiting for work that never comes.
    try {
        for (unsigned i = 0; i < workers; ++i)
            workers_.emplace_back([this] { work(); });
    } catch (...) {
        stop();
        throw;
    }
}

ThumbnailMaker::~ThumbnailMaker() { stop(); }

// The flag is set under the lock the workers wait with, so none can miss it.
void ThumbnailMaker::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    workers_.clear();  // joins
}

void ThumbnailMaker::request(std::filesystem::path file, picture::Size box) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(file), box, {}});
    }
    wake_.notify_one();
}

void ThumbnailMaker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        if (auto made = make_(job.file, job.box)) job.thumbnail = std::move(*made);
        lock.lock();
        finished_.push_back(std::move(job));
        // One message carries every thumbnail finished before the window gets to it. A
        // post the system refused is tried again with the next thumbnail, instead of
        // leaving every later one waiting for a message that never comes.
        if (!posted_) posted_ = ::PostMessageW(handle(), kThumbnailsFinished, 0, 0) != 0;
    }
}

LRESULT ThumbnailMaker::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kThumbnailsFinished) return ::DefWindowProcW(handle(), message, wParam, lParam);
    std::deque<Job> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
        posted_ = false;
    }
    for (Job& job : finished)
        if (OnReady) OnReady(job.file, job.box, std::move(job.thumbnail));
    return 0;
}

}  // namespace ui
