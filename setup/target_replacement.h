// Puts a finished file in place of the target name so that a failure later in the
// installation can still undo it: the earlier file of that name is set aside first and
// comes back unless the replacement is committed.
#pragma once

#include <string>

namespace setup {

class TargetReplacement {
  public:
    // Moves `finished` over `target`; throws InstallError when it cannot, with the
    // earlier file back in place. `directory` holds the target and ends in a backslash.
    TargetReplacement(const std::wstring& finished, std::wstring target,
                      const std::wstring& directory);
    ~TargetReplacement();
    TargetReplacement(const TargetReplacement&) = delete;
    TargetReplacement& operator=(const TargetReplacement&) = delete;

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
