// Owners for every Win32 handle and resource the programs hold. Clean-up is written once,
// here; logic never calls CloseHandle, DeleteObject and friends itself.
#pragma once

#include <shtypes.h>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>

#include <filesystem>
#include <string>
#include <utility>

namespace ui {

// Owns one handle of type H, released by Traits::Close. Move-only.
template <typename Traits>
class Owned {
  public:
    using Handle = typename Traits::Handle;

    Owned() = default;
    explicit Owned(Handle h) : handle_(h) {}
    Owned(Owned&& other) noexcept : handle_(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return Traits::Valid(handle_); }
    Handle release() { return std::exchange(handle_, Traits::Empty()); }
    // Lets go of the handle before closing it: nothing the clean-up calls back sees it.
    void reset(Handle h = Traits::Empty()) {
        Handle old = std::exchange(handle_, h);
        if (Traits::Valid(old)) Traits::Close(old);
    }
    // Closes the handle while still holding it, for clean-up that calls back into the
    // owner (a window's own procedure during DestroyWindow); empty afterwards.
    void closeHeld() {
        if (Traits::Valid(handle_)) Traits::Close(handle_);
        handle_ = Traits::Empty();
    }

  private:
    Handle handle_ = Traits::Empty();
};

template <typename H, auto CloseFn, H EmptyValue = nullptr>
struct HandleTraits {
    using Handle = H;
    static constexpr Handle Empty() { return EmptyValue; }
    static bool Valid(Handle h) { return h != EmptyValue; }
    static void Close(Handle h) { CloseFn(h); }
};

inline void closeFile(HANDLE h) { ::CloseHandle(h); }
inline void deleteGdiObject(HGDIOBJ h) { ::DeleteObject(h); }

// Kernel objects; files use INVALID_HANDLE_VALUE as their empty value.
struct FileTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static bool Valid(Handle h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }
    static void Close(Handle h) { ::CloseHandle(h); }
};
using OwnedFile = Owned<FileTraits>;
using OwnedHandle = Owned<HandleTraits<HANDLE, closeFile>>;

using OwnedKey = Owned<HandleTraits<HKEY, ::RegCloseKey>>;
using OwnedModule = Owned<HandleTraits<HMODULE, ::FreeLibrary>>;
using OwnedWindow = Owned<HandleTraits<HWND, ::DestroyWindow>>;
using OwnedIcon = Owned<HandleTraits<HICON, ::DestroyIcon>>;
using OwnedEnhMetaFile = Owned<HandleTraits<HENHMETAFILE, ::DeleteEnhMetaFile>>;
using OwnedMetaFile = Owned<HandleTraits<HMETAFILE, ::DeleteMetaFile>>;

template <typename H>
using OwnedGdi = Owned<HandleTraits<H, deleteGdiObject>>;
using OwnedBitmap = OwnedGdi<HBITMAP>;
using OwnedFont = OwnedGdi<HFONT>;
using OwnedBrush = OwnedGdi<HBRUSH>;

// An open media control interface device, closed (and its file let go) on release.
inline void closeMciDevice(MCIDEVICEID device) {
    ::mciSendCommandW(device, MCI_CLOSE, MCI_WAIT, 0);
}
using OwnedMciDevice = Owned<HandleTraits<MCIDEVICEID, closeMciDevice, MCIDEVICEID{0}>>;

// The files of a drag and drop from the shell, handed over with WM_DROPFILES.
using OwnedDrop = Owned<HandleTraits<HDROP, ::DragFinish>>;

// A memory device context made by CreateCompatibleDC.
using OwnedDC = Owned<HandleTraits<HDC, ::DeleteDC>>;
using OwnedImageList = Owned<HandleTraits<HIMAGELIST, ::ImageList_Destroy>>;

// A window's device context, borrowed with GetDC and given back with ReleaseDC.
class WindowDC {
  public:
    explicit WindowDC(HWND window) : window_(window), dc_(::GetDC(window)) {}
    ~WindowDC() {
        if (dc_) ::ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
};

// BeginPaint/EndPaint for one WM_PAINT.
class PaintDC {
  public:
    explicit PaintDC(HWND window) : window_(window) { dc_ = ::BeginPaint(window, &paint_); }
    ~PaintDC() { ::EndPaint(window_, &paint_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const { return dc_; }
    const RECT& area() const { return paint_.rcPaint; }

  private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// Selects a GDI object into a DC for one scope and puts the previous one back.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
    ~SelectedObject() { ::SelectObject(dc_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace ui

namespace ui {

// An item identifier list handed out by the shell, freed with CoTaskMemFree.
inline void freeItemIdList(LPITEMIDLIST list) { ::CoTaskMemFree(list); }
using OwnedItemIdList = Owned<HandleTraits<LPITEMIDLIST, freeItemIdList>>;

// A string the shell allocated for the caller, such as a known folder's path.
inline void FreeTaskMemoryString(PWSTR text) { ::CoTaskMemFree(text); }
using OwnedTaskMemoryString = Owned<HandleTraits<PWSTR, FreeTaskMemoryString>>;

// The words of a command line as the shell splits them, freed with LocalFree.
inline void freeArgumentList(LPWSTR* words) { ::LocalFree(words); }
using OwnedArgumentList = Owned<HandleTraits<LPWSTR*, freeArgumentList>>;

// A COM interface pointer, released once.
template <typename Interface>
void releaseInterface(Interface* pointer) {
    pointer->Release();
}
template <typename Interface>
using OwnedInterface = Owned<HandleTraits<Interface*, releaseInterface<Interface>>>;

// COM for the calling thread for one scope; balanced only when the call succeeded.
class ComScope {
  public:
    ComScope() : initialized_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (initialized_) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    bool initialized_;
};

}  // namespace ui

namespace ui {

// A file on disk that is deleted when its owner goes, unless it was kept; whether or
// not it was ever written.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    TemporaryFile(TemporaryFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TemporaryFile& operator=(TemporaryFile&& other) noexcept {
        if (this != &other) {
            remove();
            path_ = std::exchange(other.path_, {});
        }
        return *this;
    }
    ~TemporaryFile() { remove(); }

    const std::filesystem::path& path() const { return path_; }
    // Deletes the file now if it is there; nothing is reported.
    void remove() const {
        if (!path_.empty()) ::DeleteFileW(path_.c_str());
    }
    // The file stays (it was renamed, or it is wanted after all).
    void keep() { path_.clear(); }

  private:
    std::filesystem::path path_;
};

}  // namespace ui
