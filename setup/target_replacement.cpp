/*
 * Replaces a file by renaming and remembers enough to undo it. The members hold the state:
 * setAside_ names the earlier file while it waits, and replaced_ says that the new file has taken
 * the target name. Unless commit() was called, the destructor uses both to put things back.
 */
#include "setup/target_replacement.h"

#include <windows.h>

#include "setup/installation_error.h"
#include "setup/temporary_file_name.h"

namespace setup {
namespace {

bool isFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool moveOver(const std::wstring& from, const std::wstring& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

glimmer::Status TargetReplacement::replace(const std::wstring& finished, std::wstring target,
                                           const std::wstring& directory) {
    target_ = std::move(target);
    // A directory of that name is left alone: the move below fails on it.
    if (isFile(target_)) {
        // This creates an empty file that reserves the name; the move then overwrites it, and a
        // failed move has to delete it again.
        auto setAside = createTemporaryFileIn(directory);
        if (!setAside) return setAside.error();
        if (!moveOver(target_, *setAside)) {
            ::DeleteFileW(setAside->c_str());
            return installationError("the earlier file of that name cannot be replaced");
        }
        setAside_ = std::move(*setAside);
    }
    if (!moveOver(finished, target_)) {
        // replaced_ is still false here, so without an earlier file this does nothing, and a
        // directory of the target name stays.
        restore();
        setAside_.clear();  // back in place: nothing is left to undo
        return installationError("the saver file cannot replace the target");
    }
    replaced_ = true;
    return {};
}

TargetReplacement::~TargetReplacement() {
    // Before replace() has moved anything, this finds no name and no flag and does nothing.
    if (!committed_) restore();
}

void TargetReplacement::commit() {
    committed_ = true;
    if (!setAside_.empty()) ::DeleteFileW(setAside_.c_str());
}

void TargetReplacement::restore() {
    // Moving the earlier file back overwrites the new one, so deleting is needed only where there
    // was none.
    if (!setAside_.empty())
        moveOver(setAside_, target_);
    else if (replaced_)
        ::DeleteFileW(target_.c_str());
}

}  // namespace setup
