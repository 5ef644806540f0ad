// Saves a 480 MB saver through Studio's own save path, under its real window, and prints
// its speed against a plain copy of the same bytes made in the same run, and the longest
// time the window took to answer a message sent to it while the save ran. Goals: the save
// at >= 0.9 x the copy's speed; every answer within 100 ms.
//
//   studio_save_bench [FOLDER]   (default: a folder in the temporary folder)
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "studio/studio_window.h"
#include "tests/support/recording_system.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The 18 MB bitmaps the saver carries as they are; copies of one, so that making them is quick.
std::vector<std::wstring> writePictures(const fs::path& folder, int count) {
    const fs::path first = folder / "picture-0.bmp";
    media::writeFile(first, media::encode(media::Bmp{media::Canvas::solid(3000, 2000, {90, 60, 30})}));
    std::vector<std::wstring> files{first.wstring()};
    for (int i = 1; i < count; ++i) {
        const fs::path copy = folder / ("picture-" + std::to_string(i) + ".bmp");
        fs::copy_file(first, copy, fs::copy_options::overwrite_existing);
        files.push_back(copy.wstring());
    }
    return files;
}

// Writes what the system still holds of `file` to the disk, so that a timed run does not
// share the disk with the writing of earlier files, as the shell benchmarks' sync does.
void flushToDisk(const fs::path& file) {
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    ::FlushFileBuffers(handle);
    ::CloseHandle(handle);
}

// As cat copies: read a chunk, write it, to the end.
double plainCopy(const fs::path& from, const fs::path& to) {
    const Clock::time_point start = Clock::now();
    std::FILE* in = _wfopen(from.c_str(), L"rb");
    std::FILE* out = _wfopen(to.c_str(), L"wb");
    std::vector<char> chunk(128 * 1024);
    while (std::size_t read = std::fread(chunk.data(), 1, chunk.size(), in))
        std::fwrite(chunk.data(), 1, read, out);
    std::fclose(out);
    std::fclose(in);
    return secondsSince(start);
}

// Sends the window a message every 10 ms while it lives, keeping the longest wait.
class AnswerProbe {
  public:
    explicit AnswerProbe(HWND window)
        : thread_([this, window](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  const Clock::time_point sent = Clock::now();
                  DWORD_PTR ignored = 0;
                  ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
                  const double waited = secondsSince(sent);
                  longest_ = std::max(longest_.load(), waited);
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    double longest() const { return longest_; }

  private:
    std::atomic<double> longest_ = 0;
    std::jthread thread_;
};

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "studio-save-bench";
    fs::create_directories(folder / "temp");
    const std::vector<std::wstring> pictures = writePictures(folder, 28);
    for (const auto& picture : pictures) flushToDisk(picture);

    ui::RecordingSystem system;
    system.executable = (folder / "studio.exe").wstring();
    system.temporary = (folder / "temp").wstring() + L"\\";
    media::writeFile(folder / "saver.exe", std::vector<std::uint8_t>(4096, 0x4D));
    ui::Application application{system, L"Glimmerbox Studio"};
    TStudioWindow form(application);
    form.show();
    application.processMessages();
    system.filesToOpenAnswer = pictures;
    form.btnAdd.click();
    form.edTitle.setText(L"Bench");
    const fs::path saved = folder / "bench.scr";
    system.fileToSaveAnswer = saved.wstring();

    double bestSave = 1e9, bestCopy = 1e9, longestAnswer = 0;
    for (int round = 0; round < 3; ++round) {
        for (const fs::path& earlier : {saved, folder / "copy.scr"}) flushToDisk(earlier);
        {
            AnswerProbe probe(form.handle());
            const Clock::time_point start = Clock::now();
            form.miSaveAsClick(form);
            bestSave = std::min(bestSave, secondsSince(start));
            longestAnswer = std::max(longestAnswer, probe.longest());
        }
        flushToDisk(saved);
        bestCopy = std::min(bestCopy, plainCopy(saved, folder / "copy.scr"));
    }
    const double megabytes = static_cast<double>(fs::file_size(saved)) / (1024 * 1024);
    std::printf("saver of %.0f MB: Studio's save %.0f MB/s, plain copy %.0f MB/s: %.2f x (goal >= 0.9)\n",
                megabytes, megabytes / bestSave, megabytes / bestCopy, bestCopy / bestSave);
    std::printf("longest answer of the window during the save: %.1f ms (goal <= 100)\n",
                longestAnswer * 1000);
    fs::remove_all(folder);
    return 0;
}
