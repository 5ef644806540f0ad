#include "ui/thumbnail_maker.h"

#include <algorithm>
#include <utility>

#include "ui/thumbnail.h"

namespace ui {
namespace {

constexpr UINT kThumbnailsFinished = WM_APP + 1;

}  // namespace

ThumbnailMaker::ThumbnailMaker(unsigned workers) {
    createWindow(L"GlimmerThumbnailMaker", {.parent = HWND_MESSAGE});
    if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < workers; ++i)
        workers_.emplace_back([this] { work(); });
}

// The flag is set under the lock the workers wait with, so none can miss it.
ThumbnailMaker::~ThumbnailMaker() {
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
        if (auto made = makeThumbnail(job.file, job.box)) job.thumbnail = std::move(*made);
        lock.lock();
        // One message carries every thumbnail finished before the window gets to it.
        if (finished_.empty()) ::PostMessageW(handle(), kThumbnailsFinished, 0, 0);
        finished_.push_back(std::move(job));
    }
}

LRESULT ThumbnailMaker::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kThumbnailsFinished) return ::DefWindowProcW(handle(), message, wParam, lParam);
    std::deque<Job> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
    }
    for (Job& job : finished)
        if (OnReady) OnReady(job.file, job.box, std::move(job.thumbnail));
    return 0;
}

}  // namespace ui
