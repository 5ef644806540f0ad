/*
 * Pumps the thread's messages and offers each one to the hook, then to the dialog keys of the form
 * it belongs to, and only then to its window procedure. The waiting and the non-waiting loop share
 * that path. Forms are registered as plain pointers that are not owned, so a form has to be
 * removed before it dies. The main form also receives the close and focus messages that reach the
 * taskbar window.
 */
#include "ui/application.h"

#include <algorithm>

#include "ui/geometry.h"
#include "ui/text.h"

namespace ui {
namespace {

constexpr wchar_t kApplicationClass[] = L"GlimmerApplication";

}  // namespace

Application::Application(System& system, std::wstring title)
    : system_(system), title_(std::move(title)) {
    const RECT centre = centeredOnScreen(0, 0);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
    createWindow(
        kApplicationClass,
        {nullptr, {centre.left, centre.top, centre.left, centre.top}, style, 0, title_.c_str()});
}

void Application::setTitle(std::wstring title) {
    title_ = std::move(title);
    ::SetWindowTextW(handle(), title_.c_str());
}

int Application::run() {
    if (mainForm_) mainForm_->show();
    while (handleNextMessage()) {
    }
    return 0;
}

bool Application::handleNextMessage() {
    MSG message{};
    // GetMessageW gives 0 for the quit message and -1 for a failure; both end the loop, so a
    // failed wait cannot spin for ever.
    if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
        terminated_ = true;
        return false;
    }
    dispatch(message);
    return true;
}

void Application::processMessages() {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            terminated_ = true;
            return;
        }
        dispatch(message);
    }
}

void Application::dispatch(MSG& message) {
    bool handled = false;
    // A copy: the hook may empty itself while it runs (a form hidden from the hook).
    if (MessageHook hook = hook_) hook(message, handled);
    if (handled) return;
    // Keys are addressed to the focused control, so the search climbs to its top-level window. A
    // message with no window, or under a root that is not a form, skips the dialog keys.
    if (ApplicationForm* form = formOf(::GetAncestor(message.hwnd, GA_ROOT)))
        if (form->handleDialogKey(message)) return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

void Application::terminate() {
    terminated_ = true;
    system_.requestEnd();
}

HWND Application::dialogOwner() const {
    // An active window that is not a registered form is passed over as owner, in favour of the
    // main form and then the application's own window.
    const HWND active = ::GetActiveWindow();
    if (active && formOf(active)) return active;
    return mainForm_ ? mainForm_->handle() : handle();
}

int Application::messageBox(const std::wstring& text, const std::wstring& caption, UINT flags) {
    return system_.messageBox(dialogOwner(), text, caption, flags);
}

void Application::reportError(const std::wstring& text) {
    messageBox(text, title_, MB_OK | MB_ICONERROR);
}

void Application::reportCurrentException() {
    try {
        // Rethrowing lets the handlers below sort the failure by type. With no exception in flight
        // this statement would end the program through std::terminate.
        throw;
    } catch (const std::exception& failure) {
        reportError(widenAnsi(failure.what()));
    } catch (...) {
        reportError(L"Unknown failure.");
    }
}

void Application::addForm(ApplicationForm& form) {
    forms_.push_back(&form);
    if (!mainForm_) mainForm_ = &form;
}

void Application::removeForm(ApplicationForm& form) {
    std::erase(forms_, &form);
    // The remaining forms are not promoted; the next form added becomes the main form.
    if (mainForm_ == &form) mainForm_ = nullptr;
}

ApplicationForm* Application::formOf(HWND window) const {
    // A form whose handle is null would otherwise match a null window.
    if (!window) return nullptr;
    auto found = std::find_if(forms_.begin(), forms_.end(), [window](const ApplicationForm* form) {
        return form->handle() == window;
    });
    return found == forms_.end() ? nullptr : *found;
}

void Application::showTaskbarButton() {
    if (!taskbarButtonHidden_ && !::IsWindowVisible(handle()))
        ::ShowWindow(handle(), SW_SHOWNOACTIVATE);
}

void Application::hideTaskbarButton() {
    taskbarButtonHidden_ = true;
    ::ShowWindow(handle(), SW_HIDE);
}

void Application::makeToolWindow() {
    ::SetWindowLongPtrW(handle(), GWL_EXSTYLE, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
}

LRESULT Application::handleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        // Returning here keeps DefWindowProcW from destroying this window, so the main form
        // decides what closing means.
        case WM_CLOSE:
            if (mainForm_) mainForm_->close();
            return 0;
        case WM_SETFOCUS:
            // Focus is passed on only to a main form that can use it, not to one that is hidden or
            // disabled, as the owner of an open message box is.
            if (mainForm_ && ::IsWindowVisible(mainForm_->handle()) &&
                ::IsWindowEnabled(mainForm_->handle()))
                ::SetFocus(mainForm_->handle());
            return 0;
    }
    return ::DefWindowProcW(handle(), message, wparam, lparam);
}

}  // namespace ui
