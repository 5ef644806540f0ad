// A progress line on stderr for long writes, only when stderr is a terminal.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace glimmerpack {

// Packs smaller than this finish too quickly for a progress line.
inline constexpr std::uint64_t kProgressThreshold = 4 * 1024 * 1024;

bool stderrIsTerminal();

class ProgressLine {
  public:
    // Shows nothing unless `enabled` and `total` exceeds kProgressThreshold.
    ProgressLine(std::string label, std::uint64_t total, bool enabled);
    ~ProgressLine();
    void update(std::uint64_t done);

  private:
    std::string label_;
    std::uint64_t total_;
    bool shown_;
    int lastPercent_ = -1;
};

}  // namespace glimmerpack
