#include "ui/registry.h"

#include "ui/text.h"

namespace ui {
namespace {

std::string Quoted(const std::wstring& name) { return "\"" + NarrowAnsi(name) + "\""; }

}  // namespace

bool Registry::openKey(const std::wstring& path, bool canCreate) {
    key_.reset();
    const std::wstring relative = path.starts_with(L'\\') ? path.substr(1) : path;
    HKEY key = nullptr;
    const LONG result =
        canCreate ? ::RegCreateKeyExW(root_, relative.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                      KEY_ALL_ACCESS, nullptr, &key, nullptr)
                  : ::RegOpenKeyExW(root_, relative.c_str(), 0, KEY_ALL_ACCESS, &key);
    if (result != ERROR_SUCCESS) return false;
    key_.reset(key);
    return true;
}

HKEY Registry::openedKey(const std::wstring& name) const {
    if (!key_) throw RegistryError("no key is open for the value " + Quoted(name));
    return key_.get();
}

bool Registry::valueExists(const std::wstring& name) const {
    return key_ && ::RegQueryValueExW(key_.get(), name.c_str(), nullptr, nullptr, nullptr,
                                      nullptr) == ERROR_SUCCESS;
}

DWORD Registry::describe(const std::wstring& name, DWORD& size) const {
    DWORD type = 0;
    size = 0;
    if (::RegQueryValueExW(openedKey(name), name.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS)
        throw RegistryError("the registry value " + Quoted(name) + " cannot be read");
    return type;
}

std::wstring Registry::readString(const std::wstring& name) const {
    DWORD size = 0;
    const DWORD type = describe(name, size);
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw RegistryError("the registry value " + Quoted(name) + " is not a text");
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    DWORD read = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(key_.get(), name.c_str(), nullptr, nullptr,
                           reinterpret_cast<BYTE*>(value.data()), &read) != ERROR_SUCCESS)
        throw RegistryError("the registry value " + Quoted(name) + " cannot be read");
    value.resize(read / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0') value.pop_back();
    return value;
}

std::uint32_t Registry::readInteger(const std::wstring& name) const {
    DWORD size = 0;
    if (describe(name, size) != REG_DWORD || size != sizeof(DWORD))
        throw RegistryError("the registry value " + Quoted(name) + " is not an integer");
    DWORD value = 0;
    ::RegQueryValueExW(key_.get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                       &size);
    return value;
}

void Registry::writeString(const std::wstring& name, const std::wstring& value) {
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    if (::RegSetValueExW(openedKey(name), name.c_str(), 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(value.c_str()), bytes) != ERROR_SUCCESS)
        throw RegistryError("the registry value " + Quoted(name) + " cannot be written");
}

void Registry::writeInteger(const std::wstring& name, std::uint32_t value) {
    const DWORD data = value;
    if (::RegSetValueExW(openedKey(name), name.c_str(), 0, REG_DWORD,
                         reinterpret_cast<const BYTE*>(&data), sizeof(data)) != ERROR_SUCCESS)
        throw RegistryError("the registry value " + Quoted(name) + " cannot be written");
}

}  // namespace ui
