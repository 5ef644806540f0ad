#include "ui/registry.h"

#include "ui/text.h"

namespace ui {
namespace {

glimmer::Error registryError(const char* what, const std::wstring& name, const char* detail) {
    return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt,
                              std::string(what) + " \"" + narrowAnsi(name) + "\"", detail);
}

glimmer::Error valueError(const std::wstring& name, const char* detail) {
    return registryError("registry value", name, detail);
}

}  // namespace

glimmer::Status Registry::openKey(const std::wstring& path, bool canCreate) {
    // The old key is closed first, so a failed open leaves no key rather than the previous one.
    key_.reset();
    // Keys are opened relative to root_, so one leading backslash is dropped: \Software\Name
    // becomes Software\Name.
    const std::wstring relative = path.starts_with(L'\\') ? path.substr(1) : path;
    HKEY key = nullptr;
    const LONG result =
        canCreate ? ::RegCreateKeyExW(root_, relative.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                      KEY_ALL_ACCESS, nullptr, &key, nullptr)
                  : ::RegOpenKeyExW(root_, relative.c_str(), 0, KEY_ALL_ACCESS, &key);
    if (result != ERROR_SUCCESS) return registryError("registry key", path, "cannot be opened");
    key_.reset(key);
    return {};
}

bool Registry::valueExists(const std::wstring& name) const {
    // With no buffer or size passed, this asks only whether the value is there, whatever its type.
    return key_ && ::RegQueryValueExW(key_.get(), name.c_str(), nullptr, nullptr, nullptr,
                                      nullptr) == ERROR_SUCCESS;
}

// Asks for type and size first, then fetches the text. If the value outgrows the buffer between
// the two calls, the second one fails and the read is refused.
glimmer::Result<std::wstring> Registry::readString(const std::wstring& name) const {
    DWORD type = 0;
    DWORD size = 0;
    if (!key_ || ::RegQueryValueExW(key_.get(), name.c_str(), nullptr, &type, nullptr, &size) !=
                     ERROR_SUCCESS)
        return valueError(name, "cannot be read");
    if (type != REG_SZ && type != REG_EXPAND_SZ) return valueError(name, "is not a text");
    // Sizes are in bytes, and the extra character leaves room for an odd count: 7 bytes give 4
    // characters, or 8 bytes.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    DWORD read = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(key_.get(), name.c_str(), nullptr, nullptr,
                           reinterpret_cast<BYTE*>(value.data()), &read) != ERROR_SUCCESS)
        return valueError(name, "cannot be read");
    // Stored text may or may not include its terminator, so trailing nulls are stripped: "abc"
    // stored as 8 bytes becomes 4 characters, then 3.
    value.resize(read / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0') value.pop_back();
    return value;
}

glimmer::Result<std::uint32_t> Registry::readInteger(const std::wstring& name) const {
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LONG result = key_ ? ::RegQueryValueExW(key_.get(), name.c_str(), nullptr, &type,
                                                  reinterpret_cast<BYTE*>(&value), &size)
                             : ERROR_INVALID_HANDLE;
    // A longer value of any type reports that it does not fit.
    if (result == ERROR_MORE_DATA) return valueError(name, "is not an integer");
    if (result != ERROR_SUCCESS) return valueError(name, "cannot be read");
    // Both tests matter: a one-letter text with its terminator also fills exactly 4 bytes, and a
    // shorter value would fill only part of the integer.
    if (type != REG_DWORD || size != sizeof(value)) return valueError(name, "is not an integer");
    return std::uint32_t{value};
}

glimmer::Status Registry::writeString(const std::wstring& name, const std::wstring& value) {
    // The byte count includes the terminating null, so "abc" is written as 8 bytes.
    return write(name, REG_SZ, value.c_str(),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

glimmer::Status Registry::writeInteger(const std::wstring& name, std::uint32_t value) {
    const DWORD data = value;
    return write(name, REG_DWORD, &data, sizeof(data));
}

glimmer::Status Registry::deleteValue(const std::wstring& name) {
    const LONG result = key_ ? ::RegDeleteValueW(key_.get(), name.c_str()) : ERROR_INVALID_HANDLE;
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND)
        return valueError(name, "cannot be deleted");
    return {};
}

glimmer::Status Registry::write(const std::wstring& name, DWORD type, const void* data,
                                DWORD size) {
    if (!key_ || ::RegSetValueExW(key_.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data),
                                  size) != ERROR_SUCCESS)
        return valueError(name, "cannot be written");
    return {};
}

}  // namespace ui
