#include "tools/glimmerpack/commands.h"

namespace glimmerpack {
namespace {

constexpr const char* kOverview =
    R"(glimmerpack - compose Glimmerbox screen savers and their installers

Usage:
  glimmerpack saver -o OUT.scr --title T [options] PICTURE...
  glimmerpack setup -o OUT.exe --saver SAVER.scr [options]
  glimmerpack inspect FILE
  glimmerpack help [saver|setup|inspect]    (or COMMAND --help)

Exit codes: 0 success; 1 refused input, unreadable file or faults found;
2 wrong command line. Output files are written to a temporary file beside the
target and renamed over it only when complete.
)";

constexpr const char* kSaver = R"(glimmerpack saver -o OUT.scr --title T [options] PICTURE...

Appends a saver package to the bare saver.exe. Pictures are shown in the order
given; each is .bmp, .ico, .wmf, .emf, .jpg, .jpeg or .gif (any letter case).

  -o, --output OUT.scr   the saver file to write (required)
  --image BARE_SAVER     the bare saver.exe (default: the 64-bit one of the
                         build: <tool dir>/../../win64/bin/saver.exe natively,
                         <tool dir>/saver.exe for glimmerpack.exe)
  --title T              title, at most 32 characters (required, not empty)
  --description D        About text, at most 202 characters; plain LF line
                         breaks are stored as CR LF (each counts 2)
  --url U                website address, at most 101 characters (default:
                         none, the Website button is hidden)
  --seconds N            seconds per picture, 1 to 60 (default 5)
  --stretch              stretch pictures to fit the screen (default off)
  --no-loop              play the sound once (default: loop on)
  --mute                 mute the sound by default (default off)
  --gradient START STOP  background gradient colours as #RRGGBB
                         (default #000000 #000000, black)
  --background FILE      tiled background picture (a picture type above)
  --sound FILE           sound: .mid, .mp3 or .wav
  --codepage CP          ANSI code page of the texts: 1252 (Windows-1252,
                         default), 28591 (ISO-8859-1) or 20127 (US-ASCII)

Texts are given as UTF-8 and stored in the code page; a character the code
page cannot hold is refused. Limits count bytes of the code page.
)";

constexpr const char* kSetup = R"(glimmerpack setup -o OUT.exe --saver SAVER.scr [options]

Appends an installer package holding SAVER.scr to the bare setup.exe. The
saver file must pass the saver's reading checks.

  -o, --output OUT.exe   the installer to write (required)
  --saver SAVER.scr      the saver file to carry (required)
  --image BARE_SETUP     the bare setup.exe (default: the 64-bit one of the
                         build, found like saver's --image)
  --name FILE.scr        name the saver is installed under (default: the base
                         name of SAVER.scr); a bare file name ending in .scr,
                         at most 256 characters
  --title T              title shown by the installer, at most 32 characters
                         (default: the saver's own title)
  --codepage CP          as for saver: 1252 (default), 28591 or 20127
)";

constexpr const char* kInspect = R"(glimmerpack inspect FILE

Prints what a saver or installer file holds: every trailer field, the
directory and each block with its type and position; for an installer also
the saver inside. A file whose bytes 312 to 303 before its end are the marker
is taken for an installer. Checks every rule of the format (layout of the
writing algorithm, sizes, extensions, booleans 0/1, texts and reserved bytes)
and prints one line "fault: ..." on stderr per fault found; exits 1 if any.
)";

}  // namespace

std::string helpText(const std::string& topic) {
    if (topic == "saver") return kSaver;
    if (topic == "setup") return kSetup;
    if (topic == "inspect") return kInspect;
    return kOverview;
}

}  // namespace glimmerpack
