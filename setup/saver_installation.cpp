/*
 * Installs in steps that can each be undone until the registry names the new file. The saver is
 * first copied to a temporary file in the target directory, then moved over the target name, then
 * recorded in the registry, and only then is the earlier file given up. An early return leaves the
 * undoing to the destructors of the local objects.
 */
#include "setup/saver_installation.h"

#include <windows.h>

#include <filesystem>

#include "common/byte_source.h"
#include "common/plain_file_name.h"
#include "setup/installation_error.h"
#include "setup/logic/registered_path.h"
#include "setup/target_replacement.h"
#include "setup/temporary_file_name.h"
#include "ui/handles.h"
#include "ui/paths.h"
#include "ui/registry.h"
#include "ui/text.h"

namespace setup {
namespace {

constexpr wchar_t kDesktopKey[] = L"\\Control Panel\\Desktop";
constexpr wchar_t kScreenSaverValue[] = L"SCRNSAVE.EXE";

glimmer::Status copySaverFile(const std::wstring& executable, const glimmer::SetupHeader& header,
                              const std::wstring& target) {
    const auto saverFile = glimmer::locateSaverFile(header);
    if (!saverFile) return saverFile.error();
    auto source = glimmer::FileSource::open(std::filesystem::path(executable));
    if (!source) return source.error();
    // Opens the file that createTemporaryFileIn has already made, so the target itself is not
    // touched while copying.
    auto sink = glimmer::FileSink::create(std::filesystem::path(target));
    if (!sink) return sink.error();
    if (auto copied = glimmer::copyRange(**source, *saverFile, **sink, "saver file"); !copied)
        return copied;
    // The status of closing is the result, so an error that appears only then still stops the
    // installation before the replacement.
    return (*sink)->close();
}

}  // namespace

glimmer::Result<std::wstring> installSaverFile(const std::wstring& executable,
                                               const glimmer::SetupHeader& header,
                                               const std::wstring& directory) {
    const std::wstring name = ui::widenAnsi(header.trailer.SaverFileName);
    // The name is appended to the directory as it is; one such as "..\x.scr" would lead out of it.
    if (!glimmer::isPlainFileName(name))
        return installationError("the packaged file name is not a plain name");
    const std::wstring target = directory + name;

    auto temporary = createTemporaryFileIn(directory);
    if (!temporary) return temporary.error();
    ui::TemporaryFile written(*temporary);
    if (auto copied = copySaverFile(executable, header, written.path()); !copied)
        return copied.error();

    ui::Registry registry;
    // Opened before the replacement, so that a key that cannot be opened ends the installation
    // with the target untouched.
    if (auto opened = registry.openKey(kDesktopKey, true); !opened) return opened.error();
    TargetReplacement replacement;
    if (auto replaced = replacement.replace(written.path().wstring(), target, directory); !replaced)
        return replaced.error();
    // The file now lives under the target name, so the temporary name has nothing left to clean
    // up.
    written.keep();

    // Asked for only now, because Windows gives a short path only for a file that exists.
    const std::wstring path = registeredPath(target, ui::shortPathOf(target));
    if (auto recorded = registry.writeString(kScreenSaverValue, path); !recorded)
        return recorded.error();
    // Must follow the registry write: until here, returning early brings the earlier file back.
    replacement.commit();
    return target;
}

}  // namespace setup
