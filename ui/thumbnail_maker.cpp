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
        workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

ThumbnailMaker::~ThumbnailMaker() {
    for (auto& worker : workers_) worker.request_stop();
    dropWaiting();
    workers_.clear();  // joins
}

void ThumbnailMaker::request(std::filesystem::path file, picture::Size box) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(file), box, {}});
    }
    wake_.notify_one();
}

void ThumbnailMaker::dropWaiting() {
    std::lock_guard lock(mutex_);
    waiting_.clear();
}

void ThumbnailMaker::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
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
