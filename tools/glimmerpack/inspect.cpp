// `glimmerpack inspect`: print what a saver or installer file holds and check every
// rule of the format. Reads only through the bounds-checked byte source, so a
// malformed file gives faults, never a crash.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "authoring/block_signature.h"
#include "authoring/package_texts.h"
#include "common/block_types.h"
#include "common/certificate_table.h"
#include "common/package_field.h"
#include "common/package_kind.h"
#include "common/program_version.h"
#include "common/saver_package.h"
#include "common/setup_package.h"
#include "tools/glimmerpack/commands.h"

namespace glimmerpack {
namespace {

using glimmer::Block;
using glimmer::ByteSource;

// Passed by reference through all the checks of one run. A fault is printed and counted but stops
// nothing by itself, so one run can list many; inspectPackage turns the final count into the exit
// code.
class Report {
  public:
    Report(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    std::ostream& out() { return out_; }
    // `where` is printed directly before `what`, so a caller that names a place has to end it in
    // ": " itself. It may also be empty or only an indent.
    void fault(const std::string& where, const std::string& what) {
        err_ << "fault: " << where << what << "\n";
        ++faults_;
    }
    int faults() const { return faults_; }

  private:
    // The streams are only referred to and must outlive the report.
    std::ostream& out_;
    std::ostream& err_;
    int faults_ = 0;
};

// A text as it would be typed in C: printable ASCII as is, the rest escaped.
std::string escapedText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Plain char may be signed. Without this step the byte 0xE9 would be negative, fail the
        // range test for the wrong reason and be printed as \xFFFFFFE9.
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
            // Backslash, x, two digits and the NUL take 5 bytes, and a byte never needs more than
            // two digits.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out + "\"";
}

// The lowest byte is red, as in a Windows COLORREF, while the web notation starts with red. So
// 0x00FF8000 is printed as "0x00FF8000 (#0080FF)".
std::string colour(std::uint32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%08X (#%02X%02X%02X)", value, value & 0xFF,
                  (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    return text;
}

const char* pictureTypeName(glimmer::PictureType type) {
    // Without a default label, a compiler that checks enum switches can point out a new type that
    // has no name here. The "?" is left for a value outside the enum.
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

// A field's value as the report prints it.
template <class Record>
std::string fieldValue(const glimmer::PackageField<Record>& field, const Record& record) {
    // The kind decides which member pointer of the field is used; the record is read through that
    // one alone. A new kind needs its case here and in checkFieldBytes.
    switch (field.kind) {
        case glimmer::FieldKind::Count:
            return std::to_string(record.*field.count);
        case glimmer::FieldKind::Colour:
            return colour(record.*field.colour);
        case glimmer::FieldKind::Flag:
        case glimmer::FieldKind::Bit:
            return record.*field.flag ? "1" : "0";
        case glimmer::FieldKind::Text:
            return escapedText(record.*field.text);
        // printFields skips reserved fields before it asks for a value, so this only completes the
        // switch.
        case glimmer::FieldKind::Reserved:
            break;
    }
    return {};
}

// One line per field but the reserved ones, values in one column.
template <class Record, std::size_t N>
void printFields(std::ostream& out, const std::string& in,
                 const glimmer::PackageField<Record> (&fields)[N], const Record& record) {
    for (const auto& field : fields) {
        if (field.kind == glimmer::FieldKind::Reserved) continue;
        std::string name = field.name;
        // Pads the name to 20 columns, but leaves at least one blank behind a longer one: "Title"
        // gets 15 blanks, a name of 20 characters gets one.
        name.resize(std::max<std::size_t>(name.size() + 1, 20), ' ');
        out << in << "  " << name << fieldValue(field, record) << "\n";
    }
}

// The rules on a record's bytes that decoding forgives: booleans 0 or 1, zero padding
// behind a text, the NUL a text must keep, reserved bytes and bits 0.
template <class Record, std::size_t N>
void checkFieldBytes(Report& report, const std::string& in,
                     const glimmer::PackageField<Record> (&fields)[N],
                     std::span<const std::uint8_t> raw) {
    // `raw` must hold the whole record, since subspan does not check that a field lies inside it.
    // The callers pass the full byte arrays of a trailer or a directory entry.
    for (const auto& field : fields) {
        const std::string where = in + field.name + ": ";
        const auto bytes = raw.subspan(field.at, field.width);
        switch (field.kind) {
            case glimmer::FieldKind::Flag:
                if (bytes[0] > 1)
                    report.fault(where, "is " + std::to_string(bytes[0]) + ", not 0 or 1");
                break;
            case glimmer::FieldKind::Text: {
                // Finds the first NUL, or the end of the field if there is none. The NUL itself is
                // zero, so the search for stray bytes may start on it: "AB", NUL, "C" is a fault
                // because of the C, while a field without a NUL leaves nothing to search.
                auto end = std::find(bytes.begin(), bytes.end(), 0);
                if (std::any_of(end, bytes.end(), [](std::uint8_t b) { return b != 0; }))
                    report.fault(where, "non-zero byte behind the end of the text");
                // A capacity below the width means that the text has to leave room for a NUL, so
                // the last byte must be 0. Where both are equal, a text may fill the field to its
                // last byte.
                if (field.capacity < field.width && bytes.back() != 0)
                    report.fault(where, "no NUL inside the field");
                break;
            }
            case glimmer::FieldKind::Bit:
                // Keeps the bits outside the mask: a byte of 0x05 with mask 0x01 leaves 0x04. The
                // high bits of the inverted mask do no harm, because the byte has none there, so
                // two hex digits are enough.
                if (const unsigned others = bytes[0] & ~unsigned{field.mask}; others != 0) {
                    char text[48];
                    std::snprintf(text, sizeof text, "reserved bits 0x%02X of the byte not 0",
                                  others);
                    report.fault(where, text);
                }
                break;
            case glimmer::FieldKind::Reserved:
                if (std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; }))
                    report.fault(where, "not 0");
                break;
            // Any bytes make a valid number or colour, so there is nothing to check at this level;
            // limits on the values are for the code that knows the field.
            case glimmer::FieldKind::Count:
            case glimmer::FieldKind::Colour:
                break;
        }
    }
}

// Zero is allowed. The check reports and goes on, so the fields after a negative one are still
// looked at.
void reportNegative(Report& report, const std::string& where, const char* name,
                    std::int32_t value) {
    if (value < 0) report.fault(where + name + ": ", std::to_string(value) + ", negative");
}

// Prints a block where the readers locate it and checks that it starts as its type
// does. A block they refuse gets no position; a negative field that places it has its
// own fault already.
void reportBlock(const ByteSource& file, Report& report, const std::string& in,
                 const std::string& where, const glimmer::Result<Block>& located,
                 const std::string& ext) {
    if (located) {
        report.out() << where << located->size << " bytes at " << located->offset << ", ";
    } else {
        report.out() << where << "no position, ";
        if (located.error().kind != glimmer::ErrorKind::Negative)
            report.fault(in, located.error().message());
    }
    report.out() << escapedText(ext);
    if (auto type = glimmer::pictureTypeFromExtension(ext))
        report.out() << " (" << pictureTypeName(*type) << ")";
    report.out() << "\n";
    // Without a position there are no bytes to compare with the type.
    if (!located) return;
    // A block shorter than the signature length gives a shorter head, so a 3-byte block is judged
    // by its 3 bytes and nothing behind it is read.
    std::vector<std::uint8_t> head(
        static_cast<std::size_t>(std::min<std::uint64_t>(located->size, authoring::kSignatureBytes)));
    if (file.read(located->offset, head, "block") && !authoring::looksLike(ext, head))
        report.fault(where, "bytes do not look like " + escapedText(ext));
}

// The background or the sound: absent when the library finds nothing to locate.
void reportOptionalBlock(const ByteSource& file, Report& report, const std::string& in,
                         const std::string& what,
                         const glimmer::Result<std::optional<Block>>& located,
                         const std::string& ext) {
    const std::string where = in + what + ": ";
    // `located` has three outcomes: an error, a success that holds no block, and a block. Only the
    // second one means "none"; an error must go on to reportBlock to be reported.
    if (located && !*located) {
        report.out() << where << "none\n";
        return;
    }
    // Takes the optional out of the result, since reportBlock expects a plain block or an error.
    // The double dereference is valid because the empty optional has already returned above.
    reportBlock(file, report, in, where,
                located ? glimmer::Result<Block>(**located) : glimmer::Result<Block>(located.error()),
                ext);
}

// The version the program in front of the package states, when it states one.
void reportProgramVersion(const ByteSource& file, Report& report, const std::string& in,
                          std::uint64_t imageSize) {
    // The slice ends where the package begins, so the version is looked up in the program alone
    // and not in the package data behind it.
    const glimmer::SliceSource image(file, Block{0, imageSize});
    auto version = glimmer::readProgramVersion(image);
    if (!version)
        report.fault(in + "program image: ", version.error().message());
    else if (*version)
        report.out() << in << "program version: " << (*version)->text() << "\n";
}

// The numbers are the WIN_CERT_TYPE_ values of the Windows headers. Type 3 is reserved there and
// is shown as unknown, like any other value.
const char* certificateTypeName(std::uint16_t type) {
    switch (type) {
        case 1:
            return "X.509";
        case 2:
            return "PKCS #7 signed data";
        case 4:
            return "terminal server protocol stack";
    }
    return "unknown";
}

// The certificate table that signing appended, and whether the signature covers the
// package: it covers everything before the table. Whether the signature holds is for
// the system to say.
void reportCertificates(const ByteSource& file, Report& report, const std::string& in,
                        std::uint64_t packageEnd) {
    auto table = glimmer::certificateTableOf(file);
    if (!table || !*table) return;  // a damaged program image has its fault already
    const Block& t = **table;
    report.out() << in << "certificate table: " << t.size << " bytes at " << t.offset << "\n";
    auto entries = glimmer::readCertificateEntries(file, t);
    // If the entries cannot be read, the report also leaves out the line on the signed range.
    if (!entries) {
        report.fault(in + "certificate table: ", entries.error().message());
        return;
    }
    for (const glimmer::CertificateEntry& e : *entries) {
        // "0x", four digits and the NUL take 7 bytes; revision 2.0 is printed as 0x0200.
        char revision[8];
        std::snprintf(revision, sizeof revision, "0x%04X", e.revision);
        report.out() << in << "  certificate: " << e.length << " bytes at " << e.offset
                     << ", revision " << revision << ", type " << e.type << " ("
                     << certificateTypeName(e.type) << ")\n";
    }
    // A package that ends exactly where the table starts is inside: with the table at 5000, an end
    // of 5000 is inside and an end of 5200 is outside.
    report.out() << in << "package "
                 << (packageEnd <= t.offset ? "inside" : "outside (appended after signing)")
                 << " the signed range\n";
}

// Works from the end of the file forwards: trailer, then directory, then pictures, background and
// sound. A step whose result the later ones need returns after its fault; other faults let the
// inspection go on. For a saver inside an installer, `file` is a slice and `in` an indent, so the
// positions printed count from the start of that saver.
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
        << header->packageEnd - glimmer::kMarkerSize << "\n";
    reportCertificates(file, report, in, header->packageEnd);
    printFields(out, in, glimmer::kSaverTrailerFields, t);

    // The raw bytes are needed besides the decoded trailer, because decoding hides faults such as
    // a flag of 2 or garbage behind a text.
    glimmer::SaverTrailerBytes raw{};
    if (!file.read(header->trailerOffset, raw, "trailer")) return;
    checkFieldBytes(report, in, glimmer::kSaverTrailerFields, raw);
    if (t.Title.empty()) report.fault(in + "Title: ", "empty");
    if (auto fault = authoring::descriptionFault(t.Description)) report.fault(in + "Description: ", *fault);
    if (t.Seconds < 1) report.fault(in + "Seconds: ", std::to_string(t.Seconds) + ", below 1");
    // DataSize and ImageCount are reported by the steps that read with them.
    reportNegative(report, in, "BackgroundOffset", t.BackgroundOffset);
    reportNegative(report, in, "BackgroundSize", t.BackgroundSize);
    reportNegative(report, in, "SoundSize", t.SoundSize);

    // The directory follows the executable image directly, so its offset is also the size of that
    // image, which the lines below rely on.
    auto dir = glimmer::saverDirectoryOffset(*header);
    if (!dir) {
        report.fault(in, dir.error().message());
        return;
    }
    out << in << "directory at " << *dir << " (executable image of " << *dir << " bytes)\n";
    reportProgramVersion(file, report, in, *dir);
    // EmptyShow::Refused asks the reader to treat a saver without pictures as an error, which ends
    // the inspection here with a fault.
    auto entries = glimmer::readSaverDirectory(file, *header, glimmer::EmptyShow::Refused);
    if (!entries) {
        report.fault(in, entries.error().message());
        return;
    }
    // Signed, so that a negative field yields a negative sum rather than a wrapped one.
    std::int64_t expected = static_cast<std::int64_t>(*dir + entries->size() * kImageEntrySize);
    // `expected` is the place where the next picture should start. For example, with the directory
    // at 1000 and two entries of 20 bytes, picture 0 belongs at 1040; if it has 300 bytes, picture
    // 1 belongs at 1340.
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const glimmer::ImageEntry& e = (*entries)[i];
        const std::string where = in + "picture " + std::to_string(i) + ": ";
        reportNegative(report, where, "ImageOffset", e.ImageOffset);
        reportNegative(report, where, "ImageSize", e.ImageSize);
        reportBlock(file, report, in, where, glimmer::locatePicture(*header, e, i), e.ImageExt);
        // Read again as raw bytes for the same reason as the trailer.
        glimmer::ImageEntryBytes entryRaw{};
        if (file.read(*dir + i * kImageEntrySize, entryRaw, "directory"))
            checkFieldBytes(report, where, glimmer::kImageEntryFields, entryRaw);
        if (!glimmer::pictureTypeFromExtension(e.ImageExt))
            report.fault(where, "unknown picture type " + escapedText(e.ImageExt));
        // Pictures must follow each other without a gap or overlap, so any other offset is a
        // fault, even if the picture itself could be read.
        if (e.ImageOffset != expected)
            report.fault(where, "ImageOffset " + std::to_string(e.ImageOffset) +
                                    ", the layout puts it at " + std::to_string(expected));
        // Goes on from the stored offset, not the expected one, so one misplaced picture gives one
        // fault instead of one for each picture after it. Widening to 64 bits before the addition
        // keeps two large 32-bit fields from overflowing.
        expected = std::int64_t{e.ImageOffset} + e.ImageSize;
    }
    // ImageOffset counts from the start of the file, BackgroundOffset from the directory, so the
    // directory's position is taken off: pictures ending at 1640 behind a directory at 1000 give
    // 640.
    const std::int64_t pictureEnd = expected - static_cast<std::int64_t>(*dir);
    if (t.BackgroundOffset != pictureEnd)
        report.fault(in + "BackgroundOffset: ", std::to_string(t.BackgroundOffset) +
                                                    ", the pictures end at " +
                                                    std::to_string(pictureEnd));
    reportOptionalBlock(file, report, in, "background", glimmer::locateBackground(*header),
                        t.BackgroundExt);
    // An extension matters only when there is a background to read; the offset above is checked
    // even without one.
    if (t.BackgroundSize > 0 && !glimmer::pictureTypeFromExtension(t.BackgroundExt))
        report.fault(in + "BackgroundExt: ",
                     "unknown picture type " + escapedText(t.BackgroundExt));
    reportOptionalBlock(file, report, in, "sound", glimmer::locateSound(*header), t.SoundExt);
    if (t.SoundSize > 0 && !glimmer::isPlayedSoundExtension(t.SoundExt))
        report.fault(in + "SoundExt: ",
                     escapedText(t.SoundExt) + " is not played (.mid, .mp3, .wav)");
    // DataSize counts from the directory to the end of the tail. An end of pictures at 640, a
    // background of 200, no sound and a tail of 50 bytes make 890. The sum is 64-bit because
    // pictureEnd is.
    const std::int64_t dataSize = pictureEnd + t.BackgroundSize + t.SoundSize +
                                  static_cast<std::int64_t>(glimmer::kSaverTailSize);
    if (t.DataSize != dataSize)
        report.fault(in + "DataSize: ", std::to_string(t.DataSize) + ", the blocks add up to " +
                                            std::to_string(dataSize));
}

// Checks the installer's own trailer and then hands the saver it carries to inspectSaver with the
// same report, so the faults of both add up to one count.
void inspectSetup(const ByteSource& file, Report& report) {
    auto header = glimmer::readSetupHeader(file);
    if (!header) {
        report.fault("", header.error().message());
        return;
    }
    const glimmer::SetupTrailer& t = header->trailer;
    report.out() << "installer package, trailer at " << header->trailerOffset << ", marker at "
                 << header->packageEnd - glimmer::kMarkerSize << "\n";
    reportCertificates(file, report, "", header->packageEnd);
    printFields(report.out(), "", glimmer::kSetupTrailerFields, t);
    glimmer::SetupTrailerBytes raw{};
    if (file.read(header->trailerOffset, raw, "setup trailer"))
        checkFieldBytes(report, "", glimmer::kSetupTrailerFields, raw);
    if (auto fault = authoring::fileNameFault(t.SaverFileName)) report.fault("SaverFileName: ", *fault);
    if (t.SaverTitle.empty()) report.fault("SaverTitle: ", "empty");
    // If the saver cannot be located, neither the program image nor the saver can be inspected,
    // since both take their bounds from this block.
    auto block = glimmer::locateSaverFile(*header);
    if (!block) {
        report.fault("", block.error().message());
        return;
    }
    // The saver starts right behind the program image, so its offset is the size of that image.
    report.out() << "executable image of " << block->offset << " bytes\n";
    reportProgramVersion(file, report, "", block->offset);
    report.out() << "saver file: " << block->size << " bytes at " << block->offset << "\n";
    // Within the slice the saver begins at 0, just as in a file of its own, which is what its
    // stored picture offsets are compared against.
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
    out << utf8FromPath(options.file) << ": " << (*file)->size() << " bytes\n";
    return inspectPackage(**file, out, err);
}

// Works on any byte source, without opening a file. Whatever is not recognised as an installer is
// inspected as a saver, so a file that holds no package at all ends as a fault of readSaverHeader.
int inspectPackage(const ByteSource& source, std::ostream& out, std::ostream& err) {
    Report report(out, err);
    if (glimmer::packageKind(source) == glimmer::PackageKind::Installer)
        inspectSetup(source, report);
    else
        inspectSaver(source, report, "");
    // The total goes to `out`, while the faults themselves went to `err`. A single fault is enough
    // for the failing exit code.
    if (report.faults() > 0) {
        out << report.faults() << (report.faults() == 1 ? " fault\n" : " faults\n");
        return kExitFailed;
    }
    out << "no faults\n";
    return kExitOk;
}

}  // namespace glimmerpack
