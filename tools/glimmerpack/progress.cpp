/*
 * Redraws one line on stderr in place, using a carriage return, and only when the whole percentage
 * has changed. The destructor ends that line with a newline if it was ever drawn.
 */
#include "tools/glimmerpack/progress.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace glimmerpack {

bool stderrIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

ProgressLine::ProgressLine(std::string label, std::uint64_t total, bool enabled)
    : label_(std::move(label)), total_(total), shown_(enabled && total > kProgressThreshold) {}

ProgressLine::~ProgressLine() {
    if (shown_ && lastPercent_ >= 0) std::fputc('\n', stderr);
}

void ProgressLine::update(std::uint64_t done) {
    if (!shown_) return;
    // The threshold in the constructor keeps total_ above zero here; 3 MB of 12 MB gives 25.
    const int percent = static_cast<int>(done * 100 / total_);
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    std::fprintf(stderr, "\r%s: %llu of %llu MB (%d%%)", label_.c_str(),
                 static_cast<unsigned long long>(done >> 20),
                 static_cast<unsigned long long>(total_ >> 20), percent);
    std::fflush(stderr);
}

}  // namespace glimmerpack
