// The media player: one file played through the media control interface, with the
// completion reports ("notify") the form uses to loop a sound.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ui/handles.h"
#include "ui/window.h"

namespace ui {

enum class NotifyValue { Successful, Superseded, Aborted, Failure };

class MediaPlayer final : private BaseWindow<MediaPlayer> {
    friend class BaseWindow<MediaPlayer>;

  public:
    MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;
    ~MediaPlayer() = default;  // closes the device, which lets go of the file

    // Called with the player when a command given with the notify switch on completes.
    std::function<void(MediaPlayer&)> OnNotify;

    void setFileName(std::filesystem::path fileName) { fileName_ = std::move(fileName); }
    const std::filesystem::path& fileName() const { return fileName_; }

    // Opens the file with the named device type ("waveaudio", "sequencer", "mpegvideo"),
    // closing any device opened before. False when the system refuses.
    [[nodiscard]] bool open(const std::wstring& deviceType);
    // Plays from the current position; at the end of the medium it starts again from the
    // beginning (automatic rewind). False when nothing is open or the system refuses.
    [[nodiscard]] bool play();
    void close();
    bool isOpen() const { return static_cast<bool>(device_); }

    // The notify switch asks for a completion report of the next command (open or play)
    // and turns itself off with that command. On at first, so an open reports too.
    void setNotify(bool notify) { notify_ = notify; }
    bool notify() const { return notify_; }
    // How the last reported command completed.
    NotifyValue notifyValue() const { return notifyValue_; }

    // The window that receives the completion reports.
    HWND window() const { return handle(); }

  private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    DWORD_PTR takeNotifyFlag();
    bool atEnd() const;

    std::filesystem::path fileName_;
    bool notify_ = true;
    NotifyValue notifyValue_ = NotifyValue::Successful;
    OwnedMciDevice device_;  // a member: closed before the base lets the window go
};

}  // namespace ui
