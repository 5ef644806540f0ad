// The window hand-off: messages reach the object, a failing handler ends in the one
// catch, and subclasses stack and go in any order.
#include "ui/window.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/window_subclass.h"

namespace {

constexpr UINT kFail = WM_APP + 1;
constexpr UINT kCount = WM_APP + 2;

// A message-only window that records what reaches it: a count of messages, the handle it saw
// during WM_DESTROY and the texts of reported failures.
class ProbeWindow : public ui::BaseWindow<ProbeWindow> {
  public:
    ProbeWindow() { createWindow(L"GlimmerProbeWindow", {.parent = HWND_MESSAGE}); }
    using BaseWindow::destroyWindow;

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == kFail) throw std::runtime_error("handler failed");
        // The answer is the running total, so a test sees from it both that the message arrived
        // and how many came before.
        if (message == kCount) return ++counted;
        if (message == WM_DESTROY) seenWhileDestroyed = handle();
        return ::DefWindowProcW(handle(), message, wParam, lParam);
    }
    // Runs while the handler's exception is still being handled: the bare throw raises that
    // exception again to get at its text. With no exception in flight it would end the program.
    void reportFailure() {
        try {
            throw;
        } catch (const std::exception& failure) {
            reported.push_back(failure.what());
        }
    }

    int counted = 0;
    HWND seenWhileDestroyed = nullptr;
    std::vector<std::string> reported;
};

// Refuses its own creation, as the system refuses a window it cannot make.
class RefusedWindow : public ui::BaseWindow<RefusedWindow> {
  public:
    RefusedWindow() { createWindow(L"GlimmerRefusedWindow", {.parent = HWND_MESSAGE}); }

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        // Answering WM_NCCREATE with FALSE makes CreateWindowExW destroy the window and return
        // null.
        if (message == WM_NCCREATE) return FALSE;
        return ::DefWindowProcW(handle(), message, wParam, lParam);
    }
};

WNDPROC procedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
}

TEST(Window, AFailingHandlerIsReportedAndTheWindowGoesOnReceiving) {
    ProbeWindow probe;
    ASSERT_NE(probe.handle(), nullptr);
    // The exception must not cross the system's call into the window procedure, so the sender gets
    // 0.
    EXPECT_EQ(::SendMessageW(probe.handle(), kFail, 0, 0), 0);
    EXPECT_EQ(probe.reported, std::vector<std::string>{"handler failed"});
    EXPECT_EQ(::SendMessageW(probe.handle(), kCount, 0, 0), 1);
}

TEST(Window, ADestroyedWindowLetsGoOfItsObject) {
    ProbeWindow probe;
    ::DestroyWindow(probe.handle());
    // The window was destroyed from outside, not through the object, which must still forget the
    // handle.
    EXPECT_EQ(probe.handle(), nullptr);
}

TEST(Window, AWindowTheSystemRefusesIsAWindowNotCreated) {
    EXPECT_THROW(RefusedWindow(), ui::WindowNotCreated);
}

// The handlers that run during the object's own destroyWindow still get their window,
// and pass it, not null, on to the default procedure.
TEST(Window, HandlersSeeTheirOwnWindowWhileItIsDestroyed) {
    ProbeWindow probe;
    const HWND window = probe.handle();
    probe.destroyWindow();
    EXPECT_EQ(probe.seenWhileDestroyed, window);
    EXPECT_EQ(probe.handle(), nullptr);
    EXPECT_FALSE(::IsWindow(window));
}

// Each subclass adds its mark to the message's answer on the way through.
TEST(WindowSubclass, SubclassesStackAndGoInAnyOrder) {
    ProbeWindow probe;
    const HWND window = probe.handle();
    const WNDPROC own = procedureOf(window);
    // Declared ahead of the handlers, because each handler reaches its own subclass through the
    // optional to call the next procedure.
    std::optional<ui::WindowSubclass> inner, outer;
    inner.emplace(window, [&](UINT message, WPARAM wParam, LPARAM lParam) {
        const LRESULT next = inner->callNext(message, wParam, lParam);
        return message == kCount ? next + 10 : next;
    });
    outer.emplace(window, [&](UINT message, WPARAM wParam, LPARAM lParam) {
        const LRESULT next = outer->callNext(message, wParam, lParam);
        return message == kCount ? next + 100 : next;
    });
    // The probe answers 1, inner makes it 11 and outer 111.
    EXPECT_EQ(::SendMessageW(window, kCount, 0, 0), 111);
    // Inner goes first although outer was stacked on top of it. The second count then passes outer
    // alone: 2 + 100 = 102.
    inner.reset();
    EXPECT_EQ(::SendMessageW(window, kCount, 0, 0), 102);
    outer.reset();
    EXPECT_EQ(::SendMessageW(window, kCount, 0, 0), 3);
    // With both gone, the window has its original procedure back.
    EXPECT_EQ(procedureOf(window), own);
}

TEST(WindowSubclass, AFailingHandlerIsAnsweredWithZeroAndAWindowDestroyedFirstIsLetGo) {
    ProbeWindow probe;
    ui::WindowSubclass failing(probe.handle(), [](UINT, WPARAM, LPARAM) -> LRESULT {
        throw std::runtime_error("subclass failed");
    });
    EXPECT_EQ(::SendMessageW(probe.handle(), kCount, 0, 0), 0);
    // The handler threw before passing the message on, so the probe never counted it.
    EXPECT_EQ(probe.counted, 0);
    ::DestroyWindow(probe.handle());
    // The subclass outlives the window here and must drop the handle, so that its destructor does
    // not work on a window that is gone.
    EXPECT_EQ(failing.window(), nullptr);
}

}  // namespace
