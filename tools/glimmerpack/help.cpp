/*
 * Holds the help texts and picks one by topic, for runGlimmerpack to print. The texts are raw
 * string literals, and helpText joins them with the option lists from optionsHelp, so that an
 * option is described in one place only. The inspect text is built at run time, because it quotes
 * byte positions that follow from the sizes of the package format.
 */
#include "common/package_marker.h"
#include "common/setup_package.h"
#include "tools/glimmerpack/commands.h"
#include "tools/glimmerpack/options.h"

namespace glimmerpack {
namespace {

// The topics in the "help" line are the strings helpText compares with, and the exit codes are
// those of commands.h; a change to either has to be made here too. None of these raw texts may
// contain a closing parenthesis directly followed by a double quote, since that ends the literal.
constexpr const char* kOverview =
    R"(glimmerpack - compose Glimmerbox screen savers and their installers

Usage:
  glimmerpack saver -o OUT.scr --title T [options] PICTURE...
  glimmerpack setup -o OUT.exe --saver SAVER.scr [options]
  glimmerpack saver --from DIR/saver.ini -o OUT.scr [options] [PICTURE...]
  glimmerpack inspect FILE
  glimmerpack extract FILE -o DIR [--codepage CP] [--force]
  glimmerpack help [saver|setup|inspect|extract]    (or COMMAND --help)
  glimmerpack --version

Exit codes: 0 success; 1 refused input, unreadable file or faults found;
2 wrong command line. Output files are written to a temporary file beside the
target and renamed over it only when complete.

Signing, in this order: compose the saver, sign it, compose the installer with
the signed saver, sign the installer. A signed bare image is composed without
its signature.
)";

// Printed before the option list, which is why it ends in an empty line. The rest of the saver
// help is in kSaverNotes.
constexpr const char* kSaver = R"(glimmerpack saver -o OUT.scr --title T [options] PICTURE...
glimmerpack saver --from DIR/saver.ini -o OUT.scr [options] [PICTURE...]

Appends a saver package to the bare saver.exe. Pictures are shown in the order
given, each told by its bytes, not its name: BMP, ICO, WMF, EMF, JPEG and GIF
are stored as they are; PNG, WebP (of an animation the first frame) and HEIC
are converted to JPEG, a picture with transparency composed over the gradient's
start colour first. The background picture is taken the same way.
With --from, the title, texts, settings, bare image and files come from a
saver.ini (see extract); options given override it, pictures given replace its.

)";

// Printed after the option list; the line break right after the opening parenthesis sets it off
// from the last option.
constexpr const char* kSaverNotes = R"(
Texts are given as UTF-8 and stored in the code page; a character the code
page cannot hold is refused. Limits count bytes of the code page.

A picture that tells where it was taken, the camera's serial number or a
person's name gets one warning line unless --strip-metadata removes them; a
saver handed on carries all of it. The last line counts the pictures taken
in, converted, scaled and stripped, and their bytes before and after.
)";

// Ends in an empty line because the option list of "setup" follows directly.
constexpr const char* kSetup = R"(glimmerpack setup -o OUT.exe --saver SAVER.scr [options]

Appends an installer package holding SAVER.scr to the bare setup.exe. The
saver file must pass the saver's reading checks. A signed saver is carried
and installed with its signature; sign the installer afterwards.

)";
// The file names and the --force rule are promises about what runExtractCommand has written
// through the authoring library, so they have to change together with it.
constexpr const char* kExtract = R"(glimmerpack extract FILE -o DIR [--codepage CP] [--force]

Takes a saver file, or the saver inside an installer, apart into DIR: the bare
saver.exe it was appended to (bare-saver.exe), the pictures in show order
(001.jpg, 002.gif, ...), background.EXT and sound.EXT, and saver.ini with every
setting in UTF-8. "glimmerpack saver --from DIR/saver.ini -o OUT.scr" composes
the same file again, byte for byte. A stored extension that names no known
type becomes .bin. DIR is created if need be; files of an earlier extraction
there are replaced only with --force. Nothing is written for a damaged file.

)";

// An installer ends in its tail, which the saver's marker comes right before.
std::string inspectHelp() {
    // Positions are counted back from the end of the package, with the last byte as 1. The marker
    // thus starts at tail plus marker size and ends at tail plus 1: with a tail of 40 bytes and a
    // marker of 16, the text would say "56 to 41".
    const std::string markerFrom = std::to_string(glimmer::kSetupTailSize + glimmer::kMarkerSize);
    const std::string markerTo = std::to_string(glimmer::kSetupTailSize + 1);
    // The literal is closed in the middle of a sentence to let the two numbers in, and the second
    // literal goes on with the same sentence. When rewording, keep the blanks on both sides of the
    // numbers.
    return R"(glimmerpack inspect FILE

Prints what a saver or installer file holds: every trailer field, the
directory and each block with its type and position; for an installer also
the saver inside; the file version of each executable image that has a
version resource ("program version: 1.0.0"); of a signed file its
certificate table, each certificate's size, revision and type, and whether
the package lies inside the signed range (whether the signature holds is for
Windows to say). A package ends with its marker, or just before a
certificate table that ends the file. A file whose bytes )" +
           markerFrom + " to " + markerTo + R"( before the end of its package
are the marker is taken for an installer. Checks every rule of the format (layout of the
writing algorithm, sizes, extensions, booleans 0/1, texts and reserved bytes)
and prints one line "fault: ..." on stderr per fault found; exits 1 if any.
)";
}

}  // namespace

// "inspect" is the one command whose text gets no option list. A topic that matches none of the
// four, the empty one included, gives the overview rather than an error.
std::string helpText(const std::string& topic) {
    if (topic == "saver") return kSaver + optionsHelp(topic) + kSaverNotes;
    if (topic == "setup") return kSetup + optionsHelp(topic);
    if (topic == "inspect") return inspectHelp();
    if (topic == "extract") return kExtract + optionsHelp(topic);
    return kOverview;
}

}  // namespace glimmerpack
