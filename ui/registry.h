// The registry accessor: one open key under a root (the current user's by default).
// A path with a leading backslash is taken from the root. Failures are exceptions.
#pragma once

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ui/handles.h"

namespace ui {

class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Registry {
  public:
    explicit Registry(HKEY root = HKEY_CURRENT_USER) : root_(root) {}

    // Opens `path` with full access; with `canCreate` a missing key is created.
    // False when the key cannot be opened (or created).
    bool openKey(const std::wstring& path, bool canCreate);
    void closeKey() { key_.reset(); }
    bool isOpen() const { return static_cast<bool>(key_); }

    bool valueExists(const std::wstring& name) const;
    // Typed reads: a missing value or one of another type is a RegistryError.
    std::wstring readString(const std::wstring& name) const;
    std::uint32_t readInteger(const std::wstring& name) const;
    void writeString(const std::wstring& name, const std::wstring& value);
    void writeInteger(const std::wstring& name, std::uint32_t value);

  private:
    // The value's type and size; throws when it is missing.
    DWORD describe(const std::wstring& name, DWORD& size) const;
    HKEY openedKey(const std::wstring& name) const;

    HKEY root_;
    OwnedKey key_;
};

}  // namespace ui
