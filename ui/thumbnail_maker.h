// Thumbnails made off the window's thread: worker threads, one per core, take the
// requests in order, make each thumbnail with the function the maker was given, and hand
// it to OnReady on the thread that made the maker, through a window message, so the
// window never waits for a picture. Memory holds the thumbnails and at most one
// picture's decode per worker.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "common/result.h"
#include "picture/rect.h"
#include "ui/dib.h"
#include "ui/window.h"

namespace ui {

class ThumbnailMaker final : private BaseWindow<ThumbnailMaker> {
    friend class BaseWindow<ThumbnailMaker>;

  public:
    // Makes the thumbnail of a file fitted into a box; called on the workers at once.
    using MakeFunction =
        std::function<glimmer::Result<Dib>(const std::filesystem::path& file, picture::Size box)>;

    // `workers` 0: one per core.
    explicit ThumbnailMaker(MakeFunction make, unsigned workers = 0);
    ThumbnailMaker(const ThumbnailMaker&) = delete;
    ThumbnailMaker& operator=(const ThumbnailMaker&) = delete;
    // Drops the waiting requests and waits for the pictures being decoded.
    ~ThumbnailMaker();

    // The thumbnail of `file` at `box`, empty where the picture could not be made into one.
    std::function<void(const std::filesystem::path& file, picture::Size box, Dib thumbnail)>
        OnReady;

    void request(std::filesystem::path file, picture::Size box);

  private:
    struct Job {
        std::filesystem::path file;
        picture::Size box;
        Dib thumbnail;
    };
    void work();
    void stop();
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    const MakeFunction make_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;  // the maker is going: workers end, waiting requests are dropped
    std::deque<Job> waiting_;
    std::deque<Job> finished_;  // handed over on the window's thread
    bool posted_ = false;       // a message that hands them over is on its way
    // Declared last: the workers are joined before what they use goes.
    std::vector<std::jthread> workers_;
};

}  // namespace ui
