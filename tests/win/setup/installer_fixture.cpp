/*
 * Composes installer files byte by byte, points HKEY_CURRENT_USER at a scratch key and drives the
 * setup window the way a user would. The fixture's constructor only prepares paths and tells the
 * recording system about them. start() then writes the installer and creates the form, so it must
 * run before install(), which needs that form. The registry helpers go through the sandbox's own
 * handle and see what the code under test wrote to the current user's registry.
 */
#include "tests/win/setup/installer_fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "common/package_marker.h"
#include "common/setup_package.h"
#include "ui/handles.h"

// A file that cannot be opened reads as empty, so the result alone does not tell a missing file
// from an empty one.
Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes SampleSaver() {
    Bytes saver(200000);
    // The fixed seed gives the same bytes on each call, so an installed file can be compared with
    // a fresh sample. Unsigned arithmetic wraps at 32 bits: the first state is 3554416254, whose
    // top byte is 211. The top byte is used because the low bits of such a generator repeat
    // quickly.
    std::uint32_t state = 12345;
    for (auto& byte : saver) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return saver;
}

namespace {

void Append(Bytes& bytes, const void* data, std::size_t size) {
    // The old size is kept before growing, because it is where the new data starts. The resize may
    // move the buffer, so `data` must not point into `bytes`.
    const std::size_t at = bytes.size();
    bytes.resize(at + size);
    std::memcpy(bytes.data() + at, data, size);
}

}  // namespace

void writeInstaller(const fs::path& path, const InstallerRecipe& recipe) {
    Bytes file(4096, 0x90);  // stands for the executable image
    if (!recipe.bare) {
        Append(file, recipe.saver.data(), recipe.saver.size());
        // The default size covers the saver and the tail but not the 4096 bytes in front: for the
        // sample saver it is 200000 + kSetupTailSize. A size given in the recipe is written as it
        // is, even when it does not fit.
        glimmer::SetupTrailer trailer{recipe.packageSize.value_or(static_cast<std::int32_t>(
                                          recipe.saver.size() + glimmer::kSetupTailSize)),
                                      recipe.fileName, recipe.title};
        auto encoded = glimmer::encodeSetupTrailer(trailer);
        Append(file, encoded->data(), encoded->size());
        Append(file, recipe.marker.data(), recipe.marker.size());
    }
    writeBytes(path, file);
}

// The key is opened while HKEY_CURRENT_USER still means the real one. From the override on, this
// process's accesses through that root land in the key.
RegistrySandbox::RegistrySandbox() {
    ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Glimmerbox Tests\\User", 0, nullptr, 0,
                      KEY_ALL_ACCESS, nullptr, &key_, nullptr);
    ::RegOverridePredefKey(HKEY_CURRENT_USER, key_);
}

// The override is lifted first; otherwise the path to delete would be looked up inside the sandbox
// itself. Deleting the parent key takes "User" and all below it along.
RegistrySandbox::~RegistrySandbox() {
    ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    ::RegCloseKey(key_);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Glimmerbox Tests");
}

std::optional<std::wstring> RegistrySandbox::screenSaver() const {
    wchar_t value[512] = {};
    DWORD size = sizeof(value), type = 0;
    // Any type is accepted here, so that a value of the wrong type shows up as a text of its own
    // and not as a missing value.
    if (::RegGetValueW(key_, L"Control Panel\\Desktop", L"SCRNSAVE.EXE", RRF_RT_ANY, &type, value,
                       &size) != ERROR_SUCCESS)
        return std::nullopt;
    if (type != REG_SZ) return L"<not REG_SZ>";
    return std::wstring(value);
}

void RegistrySandbox::setScreenSaver(const std::wstring& value) {
    setDesktopValue(L"SCRNSAVE.EXE", value);
}

// The byte count includes the terminating null: "600" is stored as 4 characters, 8 bytes.
void RegistrySandbox::setDesktopValue(const std::wstring& name, const std::wstring& value) {
    ::RegSetKeyValueW(key_, L"Control Panel\\Desktop", name.c_str(), REG_SZ, value.c_str(),
                      static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

namespace {

using RegistryValues = std::map<std::wstring, std::pair<DWORD, Bytes>>;

// Walks the values of `key`, then descends into its subkeys. `path` is empty at the root and
// otherwise ends in a backslash, so a name can be appended directly, as in "Control
// Panel\Desktop\SCRNSAVE.EXE".
void CollectValues(HKEY key, const std::wstring& path, RegistryValues& values) {
    // Room for the longest value name the registry allows, 16383 characters, and its null. Each
    // level of the recursion puts another 32 KB on the stack.
    wchar_t name[16384];
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = std::size(name), type = 0, size = 0;
        // The first call asks only for the data size. It also overwrites nameLength with the
        // length found, which is why that is reset before the second call fetches the data.
        if (::RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS)
            break;
        Bytes data(size);
        nameLength = std::size(name);
        ::RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data.data(), &size);
        values[path + name] = {type, data};
    }
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = std::size(name);
        if (::RegEnumKeyExW(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        HKEY child = nullptr;
        if (::RegOpenKeyExW(key, name, 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
        const ui::OwnedKey owned(child);
        CollectValues(child, path + name + L"\\", values);
    }
}

}  // namespace

RegistryValues RegistrySandbox::values() const {
    RegistryValues values;
    CollectValues(key_, L"", values);
    return values;
}

namespace {

// The process id keeps test processes running side by side apart, the counter keeps fixtures
// within one process apart.
fs::path uniqueDirectory() {
    static int counter = 0;
    const fs::path path = fs::temp_directory_path() /
                          ("glimmer setup test " + std::to_string(::GetCurrentProcessId()) + "-" +
                           std::to_string(++counter));
    fs::create_directories(path);
    return path;
}

}  // namespace

// `base` is declared before `windows`, so it is ready when `windows` is derived from it. The
// installer's path is set here, but no file exists there until start().
InstallerTest::InstallerTest() : base(uniqueDirectory()), windows(base / "Windows") {
    fs::create_directories(windows);
    installer = base / "setup with package.exe";
    system.windows = windows.wstring();
    system.executable = installer.wstring();
}

InstallerTest::~InstallerTest() {
    // The form goes before the directory it worked in is removed. The error code overload keeps a
    // failed removal from throwing out of the destructor.
    form.reset();
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

void InstallerTest::start(const InstallerRecipe& recipe) {
    // The file has to be in place before the form appears, since the form checks it and takes its
    // caption from it.
    writeInstaller(installer, recipe);
    form = std::make_unique<TSCRSetup>(application);
    form->show();
    application.processMessages();
}

void InstallerTest::install(const std::wstring& text) {
    form->edDirectory.setText(text);
    form->btnOK.click();
}

// Looks at the directory itself, not below it, and matches the extension exactly, so ".TMP" does
// not count.
std::vector<fs::path> InstallerTest::leftovers(const fs::path& directory) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().extension() == ".tmp") found.push_back(entry.path());
    return found;
}
