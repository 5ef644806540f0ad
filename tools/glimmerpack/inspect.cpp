// `glimmerpack inspect`: print what a saver or installer file holds and check every
// rule of the format. Reads only through the bounds-checked byte source, so a
// malformed file gives faults, never a crash.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/block_types.h"
#include "common/byte_order.h"
#include "common/package_marker.h"
#include "common/saver_package.h"
#include "common/setup_package.h"
#include "tools/glimmerpack/block_signature.h"
#include "tools/glimmerpack/commands.h"
#include "tools/glimmerpack/package_texts.h"

namespace glimmerpack {
namespace {

using glimmer::Block;
using glimmer::ByteSource;

class Report {
  public:
    Report(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    std::ostream& out() { return out_; }
    void fault(const std::string& where, const std::string& what) {
        err_ << "fault: " << where << what << "\n";
        ++faults_;
    }
    int faults() const { return faults_; }

  private:
    std::ostream& out_;
    std::ostream& err_;
    int faults_ = 0;
};

// A text as it would be typed in C: printable ASCII as is, the rest escaped.
std::string escapedText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (b >= 32 && b < 127)
            out += c;
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out + "\"";
}

std::string colour(std::uint32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%08X (#%02X%02X%02X)", value, value & 0xFF,
                  (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    return text;
}

const char* pictureTypeName(glimmer::PictureType type) {
    switch (type) {
        case glimmer::PictureType::Bitmap:
            return "Windows bitmap";
        case glimmer::PictureType::Icon:
            return "Windows icon";
        case glimmer::PictureType::Metafile:
            return "Windows metafile";
        case glimmer::PictureType::EnhancedMetafile:
            return "enhanced metafile";
        case glimmer::PictureType::Jpeg:
            return "JPEG";
        case glimmer::PictureType::Gif:
            return "GIF";
    }
    return "?";
}

// Prints a block and checks that it lies inside the file and starts as its type does.
void checkBlock(const ByteSource& file, Report& report, const std::string& where, Block block,
                const std::string& ext) {
    report.out() << where << block.size << " bytes at " << block.offset << ", " << escapedText(ext);
    if (auto type = glimmer::pictureTypeFromExtension(ext))
        report.out() << " (" << pictureTypeName(*type) << ")";
    report.out() << "\n";
    if (glimmer::Status s = file.checkInside(block, "block"); !s) {
        report.fault(where, "reaches past the end of the file");
        return;
    }
    std::vector<std::uint8_t> head(
        static_cast<std::size_t>(std::min<std::uint64_t>(block.size, kSignatureBytes)));
    if (file.read(block.offset, head, "block") && !looksLike(ext, head))
        report.fault(where, "bytes do not look like " + escapedText(ext));
}

// Bytes behind the first NUL of a text field must be 0.
void checkPadding(Report& report, const std::string& where, std::span<const std::uint8_t> field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] != 0) ++i;
    for (; i < field.size(); ++i)
        if (field[i] != 0) {
            report.fault(where, "non-zero byte behind the end of the text");
            return;
        }
}

void checkBoolean(Report& report, const std::string& where, std::uint8_t value) {
    if (value > 1) report.fault(where, "is " + std::to_string(value) + ", not 0 or 1");
}

void inspectSaver(const ByteSource& file, Report& report, const std::string& in) {
    using glimmer::kImageEntrySize;
    auto header = glimmer::readSaverHeader(file);
    if (!header) {
        report.fault(in, header.error().message());
        return;
    }
    const glimmer::SaverTrailer& t = header->trailer;
    std::ostream& out = report.out();
    out << in << "saver package, trailer at " << header->trailerOffset << ", marker at "
        << header->fileSize - 10 << "\n"
        << in << "  DataSize            " << t.DataSize << "\n"
        << in << "  ImageCount          " << t.ImageCount << "\n"
        << in << "  Seconds             " << t.Seconds << "\n"
        << in << "  BackgroundOffset    " << t.BackgroundOffset << "\n"
        << in << "  BackgroundSize      " << t.BackgroundSize << "\n"
        << in << "  SoundSize           " << t.SoundSize << "\n"
        << in << "  GradientColorStart  " << colour(t.GradientColorStart) << "\n"
        << in << "  GradientColorStop   " << colour(t.GradientColorStop) << "\n"
        << in << "  Stretch             " << t.Stretch << "\n"
        << in << "  Loop                " << t.Loop << "\n"
        << in << "  Mute                " << t.Mute << "\n"
        << in << "  Title               " << escapedText(t.Title) << "\n"
        << in << "  Description         " << escapedText(t.Description) << "\n"
        << in << "  WebsiteUrl          " << escapedText(t.WebsiteUrl) << "\n"
        << in << "  SoundExt            " << escapedText(t.SoundExt) << "\n"
        << in << "  BackgroundExt       " << escapedText(t.BackgroundExt) << "\n";

    glimmer::SaverTrailerBytes raw{};
    if (!file.read(header->trailerOffset, raw, "trailer")) return;
    const std::span<const std::uint8_t> bytes(raw);
    checkBoolean(report, in + "Stretch: ", raw[32]);
    checkBoolean(report, in + "Loop: ", raw[33]);
    checkBoolean(report, in + "Mute: ", raw[34]);
    checkPadding(report, in + "Title: ", bytes.subspan(35, 32));
    checkPadding(report, in + "Description: ", bytes.subspan(67, 202));
    checkPadding(report, in + "WebsiteUrl: ", bytes.subspan(269, 102));
    checkPadding(report, in + "SoundExt: ", bytes.subspan(371, 5));
    checkPadding(report, in + "BackgroundExt: ", bytes.subspan(376, 5));
    if (raw[370] != 0) report.fault(in + "WebsiteUrl: ", "no NUL inside the field");
    if (raw[381] || raw[382] || raw[383]) report.fault(in + "reserved bytes: ", "not 0");
    if (t.Title.empty()) report.fault(in + "Title: ", "empty");
    if (auto fault = descriptionFault(t.Description)) report.fault(in + "Description: ", *fault);
    if (t.Seconds < 1) report.fault(in + "Seconds: ", std::to_string(t.Seconds) + ", below 1");
    // DataSize and ImageCount are reported by the steps that read with them.
    for (auto [name, value] :
         {std::pair{"BackgroundOffset: ", t.BackgroundOffset},
          std::pair{"BackgroundSize: ", t.BackgroundSize}, std::pair{"SoundSize: ", t.SoundSize}})
        if (value < 0) report.fault(in + name, std::to_string(value) + ", negative");

    auto dir = glimmer::saverDirectoryOffset(*header);
    if (!dir) {
        report.fault(in, dir.error().message());
        return;
    }
    out << in << "directory at " << *dir << " (executable image of " << *dir << " bytes)\n";
    auto entries = glimmer::readSaverDirectory(file, *header);
    if (!entries) {
        report.fault(in, entries.error().message());
        return;
    }
    std::uint64_t expected = *dir + entries->size() * kImageEntrySize;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const glimmer::ImageEntry& e = (*entries)[i];
        const std::string where = in + "picture " + std::to_string(i) + ": ";
        checkBlock(file, report, where,
                   Block{static_cast<std::uint64_t>(e.ImageOffset),
                         static_cast<std::uint64_t>(e.ImageSize)},
                   e.ImageExt);
        glimmer::ImageEntryBytes entryRaw{};
        if (file.read(*dir + i * kImageEntrySize, entryRaw, "directory")) {
            checkPadding(report, where + "ImageExt: ", std::span(entryRaw).subspan(8, 5));
            if (entryRaw[13] || entryRaw[14] || entryRaw[15])
                report.fault(where + "ImageExt: ", "bytes 5 to 7 not 0");
        }
        if (e.ImageSize == 0) report.fault(where, "ImageSize 0");
        if (!glimmer::pictureTypeFromExtension(e.ImageExt))
            report.fault(where, "unknown picture type " + escapedText(e.ImageExt));
        if (static_cast<std::uint64_t>(e.ImageOffset) != expected)
            report.fault(where, "ImageOffset " + std::to_string(e.ImageOffset) +
                                    ", the layout puts it at " + std::to_string(expected));
        expected =
            static_cast<std::uint64_t>(e.ImageOffset) + static_cast<std::uint64_t>(e.ImageSize);
    }
    const std::uint64_t pictureEnd = expected - *dir;
    if (static_cast<std::uint64_t>(t.BackgroundOffset) != pictureEnd)
        report.fault(in + "BackgroundOffset: ", std::to_string(t.BackgroundOffset) +
                                                    ", the pictures end at " +
                                                    std::to_string(pictureEnd));
    const std::uint64_t base = *dir + static_cast<std::uint64_t>(t.BackgroundOffset);
    if (t.BackgroundSize > 0) {
        checkBlock(file, report,
                   in + "background: ", Block{base, static_cast<std::uint64_t>(t.BackgroundSize)},
                   t.BackgroundExt);
        if (!glimmer::pictureTypeFromExtension(t.BackgroundExt))
            report.fault(in + "BackgroundExt: ",
                         "unknown picture type " + escapedText(t.BackgroundExt));
    } else {
        out << in << "background: none\n";
    }
    if (t.SoundSize > 0) {
        checkBlock(file, report, in + "sound: ",
                   Block{base + static_cast<std::uint64_t>(t.BackgroundSize),
                         static_cast<std::uint64_t>(t.SoundSize)},
                   t.SoundExt);
        if (!glimmer::isPlayedSoundExtension(t.SoundExt))
            report.fault(in + "SoundExt: ",
                         escapedText(t.SoundExt) + " is not played (.mid, .mp3, .wav)");
    } else {
        out << in << "sound: none\n";
    }
    const std::uint64_t dataSize = pictureEnd + static_cast<std::uint64_t>(t.BackgroundSize) +
                                   static_cast<std::uint64_t>(t.SoundSize) +
                                   glimmer::kSaverTailSize;
    if (static_cast<std::uint64_t>(t.DataSize) != dataSize)
        report.fault(in + "DataSize: ", std::to_string(t.DataSize) + ", the blocks add up to " +
                                            std::to_string(dataSize));
}

void inspectSetup(const ByteSource& file, Report& report) {
    auto header = glimmer::readSetupHeader(file);
    if (!header) {
        report.fault("", header.error().message());
        return;
    }
    const glimmer::SetupTrailer& t = header->trailer;
    report.out() << "installer package, trailer at " << header->trailerOffset << ", marker at "
                 << header->fileSize - 10 << "\n"
                 << "  PackageSize         " << t.PackageSize << "\n"
                 << "  SaverFileName       " << escapedText(t.SaverFileName) << "\n"
                 << "  SaverTitle          " << escapedText(t.SaverTitle) << "\n";
    glimmer::SetupTrailerBytes raw{};
    if (file.read(header->trailerOffset, raw, "setup trailer")) {
        checkPadding(report, "SaverFileName: ", std::span(raw).subspan(4, 256));
        checkPadding(report, "SaverTitle: ", std::span(raw).subspan(260, 32));
    }
    if (auto fault = fileNameFault(t.SaverFileName)) report.fault("SaverFileName: ", *fault);
    if (t.SaverTitle.empty()) report.fault("SaverTitle: ", "empty");
    auto block = glimmer::locateSaverFile(*header);
    if (!block) {
        report.fault("", block.error().message());
        return;
    }
    report.out() << "executable image of " << block->offset << " bytes\n"
                 << "saver file: " << block->size << " bytes at " << block->offset << "\n";
    glimmer::SliceSource saver(file, *block);
    inspectSaver(saver, report, "  ");
}

}  // namespace

int runInspectCommand(const InspectOptions& options, std::ostream& out, std::ostream& err) {
    auto file = glimmer::FileSource::open(options.file);
    if (!file) {
        err << "glimmerpack: " << utf8FromPath(options.file) << ": cannot read this file\n";
        return kExitFailed;
    }
    const ByteSource& source = **file;
    Report report(out, err);
    out << utf8FromPath(options.file) << ": " << source.size() << " bytes\n";
    // An installer ends with its own marker and, 302 bytes earlier, the inner saver's.
    // A saver's description can hold the marker text at that place too, so a file that
    // reads cleanly as a saver is taken for one.
    std::array<std::uint8_t, glimmer::kMarkerSize> inner{};
    const bool installer =
        source.size() >= glimmer::kSetupTailSize + glimmer::kMarkerSize &&
        source.read(source.size() - glimmer::kSetupTailSize - glimmer::kMarkerSize, inner,
                    "marker") &&
        glimmer::isPackageMarker(inner) && glimmer::checkPackageMarker(source).ok() &&
        !glimmer::indexSaverFile(source).ok();
    if (installer)
        inspectSetup(source, report);
    else
        inspectSaver(source, report, "");
    if (report.faults() > 0) {
        out << report.faults() << (report.faults() == 1 ? " fault\n" : " faults\n");
        return kExitFailed;
    }
    out << "no faults\n";
    return kExitOk;
}

}  // namespace glimmerpack
