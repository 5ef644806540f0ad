/*
 * Drives one MCI device with synchronous opens and seeks but a play that returns at once.
 * Completion comes back as MM_MCINOTIFY to a message-only window, so the thread that made the
 * player must pump messages. The notify switch is used up by the next open or play, and has to be
 * set again for each further report.
 */
#include "ui/media_player.h"

#include <utility>

namespace ui {
namespace {

NotifyValue notifyValueOf(WPARAM flag) {
    switch (flag) {
        case MCI_NOTIFY_SUCCESSFUL:
            return NotifyValue::Successful;
        case MCI_NOTIFY_SUPERSEDED:
            return NotifyValue::Superseded;
        case MCI_NOTIFY_ABORTED:
            return NotifyValue::Aborted;
        default:
            return NotifyValue::Failure;
    }
}

DWORD statusOf(MCIDEVICEID device, DWORD item) {
    MCI_STATUS_PARMS status{};
    status.dwItem = item;
    // A failed query reads as 0, which atEnd takes as an unknown length and so as not at the end.
    if (::mciSendCommandW(device, MCI_STATUS, MCI_WAIT | MCI_STATUS_ITEM,
                          reinterpret_cast<DWORD_PTR>(&status)) != 0) {
        return 0;
    }
    return static_cast<DWORD>(status.dwReturn);
}

}  // namespace

MediaPlayer::MediaPlayer() { createWindow(L"GlimmerMediaPlayer", {.parent = HWND_MESSAGE}); }

DWORD_PTR MediaPlayer::takeNotifyFlag() { return std::exchange(notify_, false) ? MCI_NOTIFY : 0; }

bool MediaPlayer::open(const std::wstring& deviceType) {
    close();
    const std::wstring element = fileName_.wstring();
    MCI_OPEN_PARMSW parameters{};
    parameters.dwCallback = reinterpret_cast<DWORD_PTR>(handle());
    parameters.lpstrDeviceType = deviceType.c_str();
    parameters.lpstrElementName = element.c_str();
    // The switch is taken before the command is sent, so a refused open uses it up too.
    const DWORD_PTR flags = MCI_WAIT | MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | takeNotifyFlag();
    if (::mciSendCommandW(0, MCI_OPEN, flags, reinterpret_cast<DWORD_PTR>(&parameters)) != 0) {
        return false;
    }
    device_.reset(parameters.wDeviceID);
    return true;
}

bool MediaPlayer::atEnd() const {
    const DWORD length = statusOf(device_.get(), MCI_STATUS_LENGTH);
    // Length and position share the device's time format: 5000 of 5000 is the end, 4999 is not.
    return length > 0 && statusOf(device_.get(), MCI_STATUS_POSITION) >= length;
}

bool MediaPlayer::play() {
    // Comes before the device check: a play with nothing open also turns the switch off.
    const DWORD_PTR notifyFlag = takeNotifyFlag();
    if (!device_) return false;
    // MCI_WAIT makes the seek finish before play starts; a position short of the end is left
    // alone, so play resumes there.
    if (atEnd()) ::mciSendCommandW(device_.get(), MCI_SEEK, MCI_WAIT | MCI_SEEK_TO_START, 0);
    MCI_PLAY_PARMS parameters{};
    parameters.dwCallback = reinterpret_cast<DWORD_PTR>(handle());
    return ::mciSendCommandW(device_.get(), MCI_PLAY, notifyFlag,
                             reinterpret_cast<DWORD_PTR>(&parameters)) == 0;
}

void MediaPlayer::close() { device_.reset(); }

LRESULT MediaPlayer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == MM_MCINOTIFY) {
        // Stored before the callback, which can then read notifyValue(). To loop, the callback
        // must call setNotify(true) before play().
        notifyValue_ = notifyValueOf(wParam);
        if (OnNotify) OnNotify(*this);
        return 0;
    }
    return ::DefWindowProcW(handle(), message, wParam, lParam);
}

}  // namespace ui
