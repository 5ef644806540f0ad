#include "ui/thumbnail_maker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A thumbnail of the box's size, or a refusal for a file named "broken".
glimmer::Result<ui::Dib> boxSized(const fs::path& file, picture::Size box) {
    if (file == "broken")
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "broken", "no");
    return ui::Dib(box.width, box.height);
}

// Each thumbnail is made off this thread and handed over through this thread's messages,
// an empty one where it could not be made.
TEST(ThumbnailMaker, MakesOffThisThreadAndHandsOverThroughItsMessages) {
    const std::thread::id self = std::this_thread::get_id();
    std::atomic<int> madeHere = 0;
    ui::ThumbnailMaker maker(
        [&](const fs::path& file, picture::Size box) {
            if (std::this_thread::get_id() == self) ++madeHere;
            return boxSized(file, box);
        },
        2);
    std::map<std::string, ui::Dib> made;
    maker.OnReady = [&](const fs::path& file, picture::Size, ui::Dib thumbnail) {
        EXPECT_EQ(std::this_thread::get_id(), self);
        made[file.string()] = std::move(thumbnail);
    };
    constexpr int kCount = 40;
    for (int i = 0; i < kCount; ++i) maker.request(std::to_string(i), {i + 1, 2});
    maker.request("broken", {4, 4});
    EXPECT_TRUE(made.empty());

    const DWORD deadline = ::GetTickCount() + 20000;
    while (made.size() < kCount + 1 && ::GetTickCount() < deadline) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
        ::Sleep(1);
    }
    ASSERT_EQ(made.size(), kCount + 1u);
    EXPECT_EQ(madeHere, 0);
    EXPECT_FALSE(made["broken"]);
    for (int i = 0; i < kCount; ++i)
        EXPECT_EQ(made[std::to_string(i)].size(), (picture::Size{i + 1, 2}));
}

// A maker that goes with work waiting drops it and ends; nothing reaches OnReady after.
TEST(ThumbnailMaker, GoesWithWorkWaitingAndHandsNothingOverAfterwards) {
    int handedOver = 0;
    {
        ui::ThumbnailMaker maker(boxSized, 3);
        maker.OnReady = [&](const fs::path&, picture::Size, ui::Dib) { ++handedOver; };
        for (int i = 0; i < 500; ++i) maker.request(std::to_string(i), {64, 48});
    }
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    EXPECT_EQ(handedOver, 0);
}

}  // namespace
