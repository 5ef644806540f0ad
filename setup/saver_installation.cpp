#include "setup/saver_installation.h"

#include <windows.h>

#include <filesystem>

#include "common/byte_source.h"
#include "common/plain_file_name.h"
#include "setup/target_replacement.h"
#include "ui/handles.h"
#include "ui/paths.h"
#include "ui/registry.h"
#include "ui/text.h"

namespace setup {
namespace {

constexpr wchar_t kDesktopKey[] = L"\\Control Panel\\Desktop";
constexpr wchar_t kScreenSaverValue[] = L"SCRNSAVE.EXE";

void Check(const glimmer::Status& status) {
    if (!status) throw InstallError(status.error().message());
}

glimmer::Block LocateSaverFile(const glimmer::ByteSource& file,
                               const glimmer::SetupTrailer& trailer) {
    glimmer::SetupHeader header;
    header.trailer = trailer;
    header.fileSize = file.size();
    header.trailerOffset =
        file.size() >= glimmer::kSetupTailSize ? file.size() - glimmer::kSetupTailSize : 0;
    auto block = glimmer::locateSaverFile(header);
    if (!block) throw InstallError(block.error().message());
    return *block;
}

void CopySaverFile(const std::wstring& executable, const glimmer::SetupTrailer& trailer,
                   const std::wstring& target) {
    auto source = glimmer::FileSource::open(std::filesystem::path(executable));
    if (!source) throw InstallError(source.error().message());
    const glimmer::Block saverFile = LocateSaverFile(**source, trailer);
    auto sink = glimmer::FileSink::create(std::filesystem::path(target));
    if (!sink) throw InstallError(sink.error().message());
    Check(glimmer::copyRange(**source, saverFile, **sink, "saver file"));
    Check((*sink)->close());
}

}  // namespace

std::wstring CreateTemporaryFileIn(const std::wstring& directory) {
    std::wstring path(MAX_PATH, L'\0');  // the call's contract
    if (!::GetTempFileNameW(directory.c_str(), L"gbx", 0, path.data()))
        throw InstallError("no temporary file can be created in the directory");
    path.resize(wcslen(path.c_str()));
    return path;
}

std::wstring InstallSaverFile(const std::wstring& executable, const glimmer::SetupTrailer& trailer,
                              const std::wstring& directory) {
    const std::wstring name = ui::WidenAnsi(trailer.SaverFileName);
    if (!glimmer::isPlainFileName(name))
        throw InstallError("the packaged file name is not a plain name");
    const std::wstring target = directory + name;

    ui::TemporaryFile written(CreateTemporaryFileIn(directory));
    CopySaverFile(executable, trailer, written.path());

    ui::Registry registry;
    if (!registry.openKey(kDesktopKey, true))
        throw InstallError("the screen saver setting cannot be opened");
    TargetReplacement replacement(written.path().wstring(), target, directory);
    written.keep();

    const std::wstring shortPath = ui::ShortPath(target);
    if (shortPath.empty()) throw InstallError("the saver file has no short path");
    registry.writeString(kScreenSaverValue, shortPath);
    replacement.commit();
    return target;
}

}  // namespace setup
