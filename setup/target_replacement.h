// Puts a finished file in place of the target name so that a failure later in the
// installation can still undo it: the earlier file of that name is set aside first and
// comes back unless the replacement is committed.
#pragma once

#include <string>

#include "common/result.h"

namespace setup {

class TargetReplacement {
  public:
    TargetReplacement() = default;
    ~TargetReplacement();
    TargetReplacement(const TargetReplacement&) = delete;
    TargetReplacement& operator=(const TargetReplacement&) = delete;

    // Moves `finished` over `target`; when it cannot, the earlier file is back in place.
    // `directory` holds the target and ends in a backslash. Once per object.
    glimmer::Status replace(const std::wstring& finished, std::wstring target,
                            const std::wstring& directory);
    // The installation succeeded: the earlier file goes for good.
    void commit();

  private:
    void restore();

    std::wstring target_;
    std::wstring setAside_;  // the earlier file's temporary name; empty when there was none
    bool replaced_ = false;
    bool committed_ = false;
};

}  // namespace setup
