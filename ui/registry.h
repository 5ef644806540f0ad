// The registry accessor: one open key under a root (the current user's by default).
// A path with a leading backslash is taken from the root. Every failure comes back as
// the error of a Status or Result.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "common/result.h"
#include "ui/handles.h"

namespace ui {

class Registry {
  public:
    explicit Registry(HKEY root = HKEY_CURRENT_USER) : root_(root) {}

    // Opens `path` with full access; with `canCreate` a missing key is created.
    glimmer::Status openKey(const std::wstring& path, bool canCreate);

    bool valueExists(const std::wstring& name) const;
    // Typed reads: a missing value or one of another type is an error.
    glimmer::Result<std::wstring> readString(const std::wstring& name) const;
    glimmer::Result<std::uint32_t> readInteger(const std::wstring& name) const;
    glimmer::Status writeString(const std::wstring& name, const std::wstring& value);
    glimmer::Status writeInteger(const std::wstring& name, std::uint32_t value);
    // A value that is not there is no error.
    glimmer::Status deleteValue(const std::wstring& name);

  private:
    glimmer::Status write(const std::wstring& name, DWORD type, const void* data, DWORD size);

    HKEY root_;
    OwnedKey key_;
};

}  // namespace ui
