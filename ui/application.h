// The application object: its title, the zero-size top-level window that carries the
// taskbar button and is captioned with the title, the main form, the message loop with
// its hook, the end request and the general error report.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/application_form.h"
#include "ui/system.h"
#include "ui/window.h"

namespace ui {

class Application : public BaseWindow<Application> {
  public:
    // Sees each queued message before it is dispatched; setting `handled` drops it.
    using MessageHook = std::function<void(MSG& message, bool& handled)>;

    Application(System& system, std::wstring title);
    // Destroys the window, and the forms' windows it owns, while the members they use live.
    ~Application() { destroyWindow(); }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    System& system() const { return system_; }
    const std::wstring& title() const { return title_; }
    void setTitle(std::wstring title);

    // The first form created becomes the main form; closing it ends the program.
    ApplicationForm* mainForm() const { return mainForm_; }

    void setMessageHook(MessageHook hook) { hook_ = std::move(hook); }

    // Shows the main form and handles messages until the end request arrives.
    int run();
    // Handles every message already waiting, then returns.
    void processMessages();
    // Waits for one message and handles it; false once the quit message has come.
    bool handleNextMessage();

    // The end request: the message loop ends when it reaches it.
    void terminate();
    bool terminated() const { return terminated_; }

    // A message box owned by the active form (or the main form), modal for it.
    int messageBox(const std::wstring& text, const std::wstring& caption, UINT flags);
    // The general error report: the failure's text, captioned with the title.
    void reportError(const std::wstring& text);
    // Reports the exception in flight; for catch (...) blocks.
    void reportCurrentException();

    // Used by forms.
    void addForm(ApplicationForm& form);
    void removeForm(ApplicationForm& form);
    ApplicationForm* formOf(HWND window) const;
    const std::vector<ApplicationForm*>& forms() const { return forms_; }
    void showTaskbarButton();
    // Hides the window that carries the taskbar button; showing the main form then
    // leaves it hidden.
    void hideTaskbarButton();
    // Replaces the whole extended style of the window that carries the taskbar button:
    // a topmost tool window, which gets no taskbar button.
    void makeToolWindow();

    // Used by the window procedure: a failed handler is the general error report.
    LRESULT handleMessage(UINT message, WPARAM wparam, LPARAM lparam);
    void reportFailure() { reportCurrentException(); }

  private:
    void dispatch(MSG& message);
    HWND dialogOwner() const;

    System& system_;
    std::wstring title_;
    ApplicationForm* mainForm_ = nullptr;
    std::vector<ApplicationForm*> forms_;
    MessageHook hook_;
    bool terminated_ = false;
    bool taskbarButtonHidden_ = false;
};

}  // namespace ui
