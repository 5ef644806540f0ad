// The version number of a program image, read from generated images that are whole,
// that have no version, and whose headers and resource tree lie.
#include "common/program_version.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/native/pe_image_fixture.h"

namespace glimmer {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::putU16At;
using testing::putU32At;
namespace pe = testing::pe;

// What the reader makes of `bytes`: the version text, "none", or "fault: " and the error.
std::string outcome(const Bytes& bytes) {
    const MemorySource image(bytes);
    auto version = readProgramVersion(image);
    // The failure is handled first, because only a successful result holds the optional that the
    // next line looks into.
    if (!version) return "fault: " + version.error().message();
    return *version ? (*version)->text() : "none";
}

// Only the fourth part is dropped when it is zero. Zeros in the second and third place stay, so 1,
// 0, 0, 0 reads "1.0.0" and not "1".
TEST(ProgramVersion, TextHasThreePartsOrFourWhenTheRevisionIsSet) {
    EXPECT_EQ((ProgramVersion{{1, 0, 0, 0}}.text()), "1.0.0");
    EXPECT_EQ((ProgramVersion{{65535, 2, 3, 4}}.text()), "65535.2.3.4");
}

// Each row builds an image, damages it if it has a change, and reads it. "none" is expected where
// a header or a tree node is absent or of another kind, a fault where an offset, count or size
// leads outside the file or its section. Two rows point a directory entry back at the root, so the
// reader has to come to an answer on a tree that loops.
TEST(ProgramVersion, ReadFromImagesWithAndWithoutOne) {
    // In the second field of a resource entry the top bit marks a subdirectory and the other 31
    // bits are its offset from the start of the tree, so the bit alone means the root. In the
    // first field the same bit marks a name instead of a number.
    const std::uint32_t subdirectory = 0x80000000u;
    struct Case {
        const char* name;
        testing::PeImageRecipe recipe;
        // Runs on the finished image, so a row can alter single fields. An empty function leaves
        // the image as built.
        std::function<void(Bytes&)> change;
        // Looked for inside the outcome, not compared with the whole of it, so a fault row may
        // give just the telling part of its message.
        const char* expected;
    };
    // One case to a row where it fits.
    // clang-format off
    const Case cases[] = {
        {"64-bit program", {}, {}, "1.0.0"},
        {"32-bit program", {.pe32Plus = false, .version = {2, 5, 7, 3}}, {}, "2.5.7.3"},
        {"no resource of the version type", {.resourceType = 3}, {}, "none"},
        {"too short for a DOS header", {}, [](Bytes& b) { b.resize(40); }, "none"},
        {"no MZ", {}, [](Bytes& b) { b[0] = 'X'; }, "none"},
        {"a DOS program", {}, [](Bytes& b) { b[pe::kPeAt] = 'N'; }, "none"},
        {"unknown optional header", {}, [](Bytes& b) { putU16At(b, pe::kOptionalAt, 0x107); },
         "none"},
        {"no resource directory", {}, [](Bytes& b) { putU32At(b, pe::kResourceAddressAt, 0); },
         "none"},
        {"two data directories only", {}, [](Bytes& b) { putU32At(b, pe::kDirectoryCountAt, 2); },
         "none"},
        {"a named type before the version type", {},
         [](Bytes& b) {
             // A resource directory counts its named entries at offset 12 and its numeric ones at
             // offset 14, and lists the named ones first.
             putU16At(b, pe::kTreeAt + 12, 1);  // one named entry, no numeric one
             putU16At(b, pe::kRootCountAt, 0);
             // The low bits still read 16, the number of the version type, but the top bit makes
             // them the offset of a name. A reader that masked the bit away would take this entry
             // for the version type and not answer "none".
             putU32At(b, pe::kTypeEntryAt, subdirectory | 16);
         },
         "none"},
        {"version type is no directory", {},
         [](Bytes& b) { putU32At(b, pe::kTypeEntryAt + 4, 0x18); }, "none"},
        {"language is a directory", {},
         [&](Bytes& b) { putU32At(b, pe::kLanguageEntryAt + 4, subdirectory | 0x48); }, "none"},
        {"name points back at the root", {},
         [&](Bytes& b) { putU32At(b, pe::kNameEntryAt + 4, subdirectory); }, "none"},
        {"type points at itself", {},
         [&](Bytes& b) { putU32At(b, pe::kTypeEntryAt + 4, subdirectory); }, "none"},
        {"another key", {}, [](Bytes& b) { b[pe::kVersionAt + 6] = 'W'; }, "none"},
        {"no fixed information", {}, [](Bytes& b) { putU16At(b, pe::kVersionAt + 2, 0); },
         "none"},
        {"wrong signature", {}, [](Bytes& b) { b[pe::kSignatureAt] ^= 1; }, "none"},
        {"block shorter than its fixed information", {},
         [](Bytes& b) { putU32At(b, pe::kDataEntryAt + 4, 91); }, "none"},

        {"PE header past the end", {}, [](Bytes& b) { putU32At(b, 0x3C, 0xFFFFFFF0u); },
         "fault: offset 4294967280: PE header: file too short"},
        {"65535 sections", {}, [](Bytes& b) { putU16At(b, pe::kSectionCountAt, 0xFFFF); },
         "section table: file too short"},
        {"resource directory in no section", {},
         [](Bytes& b) { putU32At(b, pe::kResourceAddressAt, 0x5000); },
         "resource directory: outside the file (address 20480 lies in no section)"},
        {"section bytes past the end", {},
         [](Bytes& b) { putU32At(b, pe::kSectionRawOffsetAt, 0xFFFFFF00u); },
         "resource directory: file too short"},
        {"section size that wraps", {},
         [](Bytes& b) { putU32At(b, pe::kSectionRawSizeAt, 0xFFFFFFFFu); },
         "resource directory: file too short"},
        {"65535 entries in the root", {}, [](Bytes& b) { putU16At(b, pe::kRootCountAt, 0xFFFF); },
         "resource directory entries: file too short"},
        {"subdirectory past the section", {},
         [&](Bytes& b) { putU32At(b, pe::kNameEntryAt + 4, subdirectory | 0x7FFFFFF0); },
         "resource directory: file too short"},
        {"data entry past the section", {},
         [](Bytes& b) { putU32At(b, pe::kLanguageEntryAt + 4, 0x1FF); },
         "resource data entry: file too short"},
        {"version block in no section", {},
         [](Bytes& b) { putU32At(b, pe::kDataEntryAt, 0xFFFFFFF0u); }, "lies in no section"},
        {"version block larger than its section", {},
         [](Bytes& b) { putU32At(b, pe::kDataEntryAt + 4, 0xFFFFFFFFu); },
         "version resource: outside the file (4294967295 bytes pass the end"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Built anew for each row, so one row's damage does not carry over into the next.
        Bytes image = testing::buildPeImage(c.recipe);
        // Calling an empty std::function throws, so rows without a change have to skip the call.
        if (c.change) c.change(image);
        const std::string got = outcome(image);
        EXPECT_NE(got.find(c.expected), std::string::npos)
            << c.name << ": wanted \"" << c.expected << "\", got \"" << got << "\"";
    }
}

// Every truncation of a whole image: the section no longer fits, so a fault; none reads
// past the bytes (the sanitizers watch).
TEST(ProgramVersion, EveryTruncationIsAFault) {
    const Bytes whole = testing::buildPeImage();
    // Starts at the PE header because shorter pieces need not be faults: the row cut to 40 bytes
    // above gives "none". The whole length is left out, since that image reads well.
    for (std::size_t cut = testing::pe::kPeAt; cut < whole.size(); ++cut) {
        // A separate vector of just the kept bytes, so a read past the cut leaves the vector
        // instead of landing unnoticed in the rest of the image.
        const Bytes part(whole.begin(), whole.begin() + static_cast<long>(cut));
        // With a start position of 0, rfind can match only at the very beginning, so this asks for
        // the prefix and not for the word somewhere in the text.
        EXPECT_EQ(outcome(part).rfind("fault: ", 0), 0u) << cut;
    }
}

}  // namespace
}  // namespace glimmer
