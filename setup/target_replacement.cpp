#include "setup/target_replacement.h"

#include <windows.h>

#include "setup/saver_installation.h"

namespace setup {
namespace {

bool IsFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MoveOver(const std::wstring& from, const std::wstring& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

TargetReplacement::TargetReplacement(const std::wstring& finished, std::wstring target,
                                     const std::wstring& directory)
    : target_(std::move(target)) {
    // A directory of that name is left alone: the move below fails on it.
    if (IsFile(target_)) {
        setAside_ = CreateTemporaryFileIn(directory);
        if (!MoveOver(target_, setAside_)) {
            ::DeleteFileW(setAside_.c_str());
            throw InstallError("the earlier file of that name cannot be replaced");
        }
    }
    if (!MoveOver(finished, target_)) {
        restore();
        throw InstallError("the saver file cannot replace the target");
    }
    replaced_ = true;
}

TargetReplacement::~TargetReplacement() {
    if (!committed_) restore();
}

void TargetReplacement::commit() {
    committed_ = true;
    if (!setAside_.empty()) ::DeleteFileW(setAside_.c_str());
}

void TargetReplacement::restore() {
    if (!setAside_.empty())
        MoveOver(setAside_, target_);
    else if (replaced_)
        ::DeleteFileW(target_.c_str());
}

}  // namespace setup
