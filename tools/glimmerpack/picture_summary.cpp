/*
 * Turns the reports of composed pictures into text: warning lines for metadata still carried, and
 * totals over the whole run. Both functions only read the reports and return strings, so printing
 * is left to the caller.
 */
#include "tools/glimmerpack/picture_summary.h"

#include "authoring/utf8_path.h"

namespace glimmerpack {

std::vector<std::string> metadataWarnings(const std::vector<authoring::PictureReport>& reports) {
    std::vector<std::string> lines;
    for (const auto& report : reports) {
        // A picture that carries nothing gets no line, so an empty result means there is nothing
        // to warn of.
        if (!report.carried.any()) continue;
        lines.push_back("glimmerpack: warning: " + authoring::utf8FromPath(report.file) +
                        " carries " + authoring::describe(report.carried) +
                        " (--strip-metadata removes them)");
    }
    return lines;
}

std::string pictureSummary(const std::vector<authoring::PictureReport>& reports) {
    int converted = 0, scaled = 0, stripped = 0;
    // Byte totals are summed in 64 bits, since many large pictures together can pass 4 GiB.
    std::uint64_t before = 0, after = 0;
    for (const auto& report : reports) {
        converted += report.converted;
        scaled += report.scaled;
        stripped += report.stripped;
        before += report.bytesIn;
        after += report.bytesOut;
    }
    return "pictures: " + std::to_string(reports.size()) + " in, " + std::to_string(converted) +
           " converted, " + std::to_string(scaled) + " scaled, " + std::to_string(stripped) +
           " stripped; " + std::to_string(before) + " bytes before, " + std::to_string(after) +
           " after";
}

}  // namespace glimmerpack
