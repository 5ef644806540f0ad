/*
 * Turns a command line into a Command value or a refusal, driven by one static option table per
 * command. parseCommandLine picks a parser by the first argument; the parser runs readOptions,
 * which looks dashed arguments up in the table and calls the matching row's reader, and hands the
 * rest to a callback. Both share one ArgReader, so a value consumed by an option is not seen again
 * as an argument. Help is tested after reading but before the checks for required options.
 * parseSaverOver reads saver arguments again over a document the caller supplies, and optionsHelp
 * prints the same tables.
 */
#include "tools/glimmerpack/options.h"

#include <algorithm>
#include <functional>

#include "authoring/fit_size.h"
#include "authoring/refusal.h"
#include "authoring/setting_values.h"
#include "common/saver_trailer.h"
#include "common/seconds_range.h"
#include "common/setup_package.h"

namespace glimmerpack {

using authoring::CodePage;
using authoring::kDefaultSeconds;
using authoring::refusal;

namespace {

// Walks the arguments of one command; options take their values from the following
// arguments.
class ArgReader {
  public:
    // The list is held by reference, so it must outlive the reader. The parsers start at 1 because
    // args[0] is the command's own name.
    ArgReader(const std::vector<std::string>& args, std::size_t first)
        : args_(args), next_(first) {}
    bool done() const { return next_ >= args_.size(); }
    // Has no bounds check: done() must be false before the call. The reference points into the
    // argument list, so it stays valid while later values are taken.
    const std::string& take() { return args_[next_++]; }
    // The next argument is taken as it stands, dashes and all: after --title, the argument --mute
    // becomes the title and is not read as a switch. Only the end of the list is refused, so an
    // empty argument counts as a value.
    glimmer::Result<std::string> takeValue(const std::string& option) {
        if (done()) return refusal("", option + " needs a value");
        return take();
    }

  private:
    const std::vector<std::string>& args_;
    std::size_t next_;
};

// One option of a command: its names, what follows it, its help and how it stores its
// value. The same table parses the command line and writes the command's --help.
template <class Options>
struct OptionDescription {
    // Any of these matches on the command line, but requireOptions compares its exemption with the
    // first one only.
    std::vector<std::string> names;  // the first is the one shown in messages
    std::string value;               // e.g. "OUT.scr"; empty for a switch
    std::string help;                // line breaks continue in the help's second column
    // Doubles as the flag for requireOptions: nullptr means the option may be left out, any other
    // text is put before "is required".
    const char* missing = nullptr;   // set for a required option: the error's words
    // Called once the option's name has been consumed. It must take exactly the values that belong
    // to it, since whatever it leaves is read as the next argument. A failed Status ends the
    // parse.
    std::function<glimmer::Status(Options&, const std::string& option, ArgReader&)> read;
};

template <class Options>
using OptionTable = std::vector<OptionDescription<Options>>;

// `Path` is a path or an optional one: either takes the value as given.
template <class Options, class Path>
auto pathOption(Path Options::*target) {
    // The target is captured by value because the lambda lives on in a static table after this
    // factory has returned. `option` is the spelling that was typed, so a missing path after -o
    // gives "-o needs a value".
    return [target](Options& o, const std::string& option, ArgReader& reader) -> glimmer::Status {
        auto value = reader.takeValue(option);
        if (!value) return value.error();
        o.*target = pathFromUtf8(*value);
        return {};
    };
}

// &O::title points to a member of the class that declares it, not of SaverOptions, so Options is
// deduced here as that base class. The lambda still fits the table's std::function, because a
// SaverOptions converts to a reference to its base.
template <class Options>
auto textOption(std::string Options::*target) {
    return [target](Options& o, const std::string& option, ArgReader& reader) -> glimmer::Status {
        auto value = reader.takeValue(option);
        if (!value) return value.error();
        o.*target = std::move(*value);
        return {};
    };
}

// Keeps "not given" apart from "given as empty": --name followed by an empty argument stores an
// engaged optional holding an empty string, while leaving --name out does not touch the field.
template <class Options>
auto optionalTextOption(std::optional<std::string> Options::*target) {
    return [target](Options& o, const std::string& option, ArgReader& reader) -> glimmer::Status {
        auto value = reader.takeValue(option);
        if (!value) return value.error();
        o.*target = std::move(*value);
        return {};
    };
}

// Two rows with opposite values can share a field, as --loop and --no-loop do; each writes
// outright, so the last one given wins. The reader is left untouched, so in "--mute a.jpg" the
// second argument is still read on its own.
template <class Options>
auto switchOption(bool Options::*target, bool value) {
    return [target, value](Options& o, const std::string&, ArgReader&) -> glimmer::Status {
        o.*target = value;
        return {};
    };
}

template <class Options>
auto codePageOption(CodePage Options::*target) {
    return [target](Options& o, const std::string& option, ArgReader& reader) -> glimmer::Status {
        auto value = reader.takeValue(option);
        if (!value) return value.error();
        auto page = authoring::codePageFromName(*value);
        if (!page)
            return refusal("",
                           "unsupported code page " + *value + " (supported: 1252, 28591, 20127)");
        o.*target = *page;
        return {};
    };
}

// Takes one argument per call, which is why readGradient calls it twice. The option's name is
// passed along only for the messages.
glimmer::Result<std::uint32_t> takeColour(const std::string& option, ArgReader& reader) {
    auto value = reader.takeValue(option);
    if (!value) return value.error();
    auto parsed = authoring::parseColour(*value);
    if (!parsed) return refusal(option, "colour " + *value + " is not of the form #RRGGBB");
    return *parsed;
}

// A whole number from `lowest` to `highest`.
template <class Options>
auto numberOption(int Options::*target, int lowest, int highest) {
    // Both bounds are accepted: --quality, with its range of 1 to 100, takes 1 and 100 and refuses
    // 0 and 101. !n has to be tested first, because there is no *n to compare when the text did
    // not parse.
    return [=](Options& o, const std::string& option, ArgReader& reader) -> glimmer::Status {
        auto value = reader.takeValue(option);
        if (!value) return value.error();
        auto n = authoring::parseWholeNumber(*value);
        if (!n || *n < lowest || *n > highest)
            return refusal(option, *value + " is not a whole number from " +
                                       std::to_string(lowest) + " to " + std::to_string(highest));
        o.*target = *n;
        return {};
    };
}

// Both colours are read before either is stored, so a bad second one leaves the gradient as it
// was. With "--gradient #112233" at the end of the line, the second call fails with "--gradient
// needs a value".
glimmer::Status readGradient(SaverOptions& o, const std::string& option, ArgReader& reader) {
    auto start = takeColour(option, reader);
    if (!start) return start.error();
    auto stop = takeColour(option, reader);
    if (!stop) return stop.error();
    o.gradientStart = *start;
    o.gradientStop = *stop;
    return {};
}

glimmer::Status readFit(SaverOptions& o, const std::string& option, ArgReader& reader) {
    auto value = reader.takeValue(option);
    if (!value) return value.error();
    auto box = authoring::parseFitBox(*value);
    if (!box) return refusal(option, *value + " is not of the form WxH (whole numbers from 1)");
    o.photo.fit = box;
    return {};
}

// switchOption takes a direct member of the options, and this flag lies one level down in o.photo,
// so the row needs a reader of its own.
glimmer::Status readStripMetadata(SaverOptions& o, const std::string&, ArgReader&) {
    o.photo.stripMetadata = true;
    return {};
}

// The help spells its limits through this from the width constants. The title and description
// widths are also what saverSettings passes to fieldText, so help and check change together.
std::string atMost(std::size_t limit) { return "at most " + std::to_string(limit); }

// Row order shows in two places: the help prints the rows in it, and requireOptions reports the
// first missing one, so -o is asked for before --title. Names must be unique across rows, since
// the lookup stops at the first match.
const OptionTable<SaverOptions>& saverOptions() {
    using O = SaverOptions;
    // Built on the first call and then kept for the whole run. `seen` is indexed by row, so
    // readOptions and requireOptions must be given the same table.
    static const OptionTable<O> table{
        {{"-o", "--output"}, "OUT.scr", "the saver file to write (required)", "-o OUT.scr",
         pathOption(&O::output)},
        {{"--from"}, "SAVER.ini",
         "take the document from a saver.ini (as extract\n"
         "writes it); the options given here override it",
         nullptr, pathOption(&O::from)},
        {{"--image"}, "BARE_SAVER",
         "the bare saver.exe (default: the 64-bit one of the\n"
         "build: <tool dir>/../../win64/bin/saver.exe natively,\n"
         "<tool dir>/saver.exe for glimmerpack.exe)",
         nullptr, pathOption(&O::image)},
        {{"--title"}, "T",
         "title, " + atMost(glimmer::kTitleWidth) + " characters (required, not empty)",
         "--title", textOption(&O::title)},
        {{"--description"}, "D",
         "About text, " + atMost(glimmer::kDescriptionWidth) +
             " characters; plain LF line\n"
             "breaks are stored as CR LF (each counts 2)",
         nullptr, textOption(&O::description)},
        {{"--url"}, "U",
         "website address, " + atMost(glimmer::kWebsiteUrlWidth - 1) +
             " characters (default:\nnone, the Website button is hidden)",
         nullptr, textOption(&O::url)},
        {{"--seconds"}, "N",
         "seconds per picture, " + std::to_string(glimmer::kMinSeconds) + " to " +
             std::to_string(glimmer::kMaxSeconds) + " (default " +
             std::to_string(kDefaultSeconds) + ")",
         nullptr, numberOption(&O::seconds, glimmer::kMinSeconds, glimmer::kMaxSeconds)},
        {{"--stretch"}, "", "stretch pictures to fit the screen (default off)", nullptr,
         switchOption(&O::stretch, true)},
        {{"--no-stretch"}, "", "show pictures at their own size (the default)", nullptr,
         switchOption(&O::stretch, false)},
        {{"--keep-proportions"}, "",
         "show pictures whole and in shape: larger ones shrunk to fit\n(default off)", nullptr,
         switchOption(&O::keepProportions, true)},
        {{"--no-keep-proportions"}, "", "pictures as Stretch alone says (the default)", nullptr,
         switchOption(&O::keepProportions, false)},
        {{"--no-loop"}, "", "play the sound once (default: loop on)", nullptr,
         switchOption(&O::loop, false)},
        {{"--loop"}, "", "play the sound again and again (the default)", nullptr,
         switchOption(&O::loop, true)},
        {{"--mute"}, "", "mute the sound by default (default off)", nullptr,
         switchOption(&O::mute, true)},
        {{"--no-mute"}, "", "sound on by default (the default)", nullptr,
         switchOption(&O::mute, false)},
        {{"--gradient"}, "START STOP",
         "background gradient colours as #RRGGBB\n(default #000000 #000000, black)", nullptr,
         readGradient},
        {{"--background"}, "FILE", "tiled background picture (any kind a picture may be)", nullptr,
         pathOption(&O::background)},
        {{"--sound"}, "FILE", "sound: .mid, .mp3 or .wav", nullptr,
         pathOption(&O::sound)},
        {{"--fit"}, "WxH",
         "scale photos larger than W x H down to fit inside,\n"
         "keeping their proportions; JPEGs are turned upright\nas their EXIF says",
         nullptr, readFit},
        {{"--strip-metadata"}, "",
         "remove EXIF, XMP, IPTC and comments (place, camera,\n"
         "names) from the pictures; JPEGs are copied, not\nre-encoded, turned upright first",
         nullptr, readStripMetadata},
        {{"--quality"}, "Q",
         "JPEG quality of pictures converted from PNG, WebP\nor HEIC, scaled or turned by decoding, 1 to 100\n(default " +
             std::to_string(authoring::kDefaultJpegQuality) + ")",
         nullptr, numberOption(&O::quality, 1, 100)},
        {{"--codepage"}, "CP",
         "ANSI code page of the texts: 1252 (Windows-1252,\n"
         "default), 28591 (ISO-8859-1) or 20127 (US-ASCII)",
         nullptr, codePageOption(&O::codePage)},
    };
    return table;
}

// Only -o and --saver carry a `missing` text; a command line without the other options is accepted
// and leaves their fields at their initial values.
const OptionTable<SetupOptions>& setupOptions() {
    using O = SetupOptions;
    static const OptionTable<O> table{
        {{"-o", "--output"}, "OUT.exe", "the installer to write (required)", "-o OUT.exe",
         pathOption(&O::output)},
        {{"--saver"}, "SAVER.scr", "the saver file to carry (required)", "--saver SAVER.scr",
         pathOption(&O::saver)},
        {{"--image"}, "BARE_SETUP",
         "the bare setup.exe (default: the 64-bit one of the\n"
         "build, found like saver's --image)",
         nullptr, pathOption(&O::image)},
        {{"--name"}, "FILE.scr",
         "name the saver is installed under (default: the base\n"
         "name of SAVER.scr); a bare file name ending in .scr,\n" +
             atMost(glimmer::kSaverFileNameWidth) + " characters",
         nullptr, optionalTextOption(&O::name)},
        {{"--title"}, "T",
         "title shown by the installer, " + atMost(glimmer::kSaverTitleWidth) +
             " characters\n(default: the saver's own title)",
         nullptr, optionalTextOption(&O::title)},
        {{"--codepage"}, "CP", "as for saver: 1252 (default), 28591 or 20127", nullptr,
         codePageOption(&O::codePage)},
    };
    return table;
}

// With no rows, the only options inspect accepts are -h and --help. Any other dashed argument
// before a "--" ends as an unknown option, except a lone "-".
const OptionTable<InspectOptions>& inspectOptions() {
    static const OptionTable<InspectOptions> table;
    return table;
}

// Only the output folder is required. --force has no opposite row, so once given it cannot be
// taken back later on the line.
const OptionTable<ExtractOptions>& extractOptions() {
    using O = ExtractOptions;
    static const OptionTable<O> table{
        {{"-o", "--output"}, "DIR", "the folder to write into (required; created if need be)",
         "-o DIR", pathOption(&O::folder)},
        {{"--codepage"}, "CP",
         "code page the texts were stored in: 1252 (default),\n28591 or 20127",
         nullptr, codePageOption(&O::codePage)},
        {{"--force"}, "", "replace the files of an earlier extraction in DIR", nullptr,
         switchOption(&O::force, true)},
    };
    return table;
}

// Reads the arguments of one command into `o`. Arguments that do not start with '-'
// (or follow "--") go to `positional`, which takes or refuses them. `seen` gets one
// entry per option of the table.
using PositionalFn = std::function<glimmer::Status(const std::string&)>;

// Stops at the first error, leaving in `o` whatever was stored before it, so the callers return
// the error and drop `o`. On --help it returns success with the remaining arguments unread;
// callers must test `help` before they rely on `seen` or on required values.
template <class Options>
glimmer::Status readOptions(ArgReader& reader, const OptionTable<Options>& table, Options& o,
                            const PositionalFn& positional, bool& help, std::vector<bool>& seen) {
    seen.assign(table.size(), false);
    bool onlyPositional = false;
    while (!reader.done()) {
        const std::string& arg = reader.take();
        // Only the first "--" is a separator; a second one is passed on as a positional argument.
        if (!onlyPositional && arg == "--") {
            onlyPositional = true;
        } else if (!onlyPositional && (arg == "-h" || arg == "--help")) {
            help = true;
            return {};
        } else if (!onlyPositional && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to get here and goes to `positional`. Names must match in
            // full: "--title=T" is looked up whole and ends as an unknown option.
            auto found = std::find_if(table.begin(), table.end(), [&](const auto& option) {
                return std::find(option.names.begin(), option.names.end(), arg) !=
                       option.names.end();
            });
            if (found == table.end()) return refusal("", "unknown option " + arg);
            // The iterator's distance from the start is the row number. An option given twice just
            // sets the same flag again, and its later value overwrites the earlier one.
            seen[static_cast<std::size_t>(found - table.begin())] = true;
            if (glimmer::Status s = found->read(o, arg, reader); !s) return s;
        } else if (glimmer::Status s = positional(arg); !s) {
            return s;
        }
    }
    return {};
}

// Every required option but `exempt` (an option's first name) must have been seen.
template <class Options>
glimmer::Status requireOptions(const OptionTable<Options>& table, const std::vector<bool>& seen,
                               const std::string& command, std::string_view exempt = {}) {
    // The default empty `exempt` lets nothing off, as no row has an empty first name. Only
    // presence is checked: an empty text after --title passes here and is refused by
    // saverSettings.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].missing && !seen[i] && table[i].names.front() != exempt)
            return refusal(command, std::string(table[i].missing) + " is required");
    return {};
}

// Reads the saver command's arguments onto `o`; the first picture given replaces the
// pictures `o` had.
glimmer::Status readSaverArguments(SaverOptions& o, const std::vector<std::string>& args,
                                   bool& help, std::vector<bool>& seen) {
    ArgReader reader(args, 1);
    bool picturesGiven = false;
    // With a.jpg and b.jpg already in `o`, the arguments c.jpg d.jpg leave just those two; with no
    // picture argument, a.jpg and b.jpg stay. The flag is needed because only the first picture
    // may clear the list.
    auto picture = [&](const std::string& arg) -> glimmer::Status {
        if (!picturesGiven) o.pictures.clear();
        picturesGiven = true;
        o.pictures.push_back(pathFromUtf8(arg));
        return {};
    };
    return readOptions(reader, saverOptions(), o, picture, help, seen);
}

// The options part of a command's help: names and value in the first column, the
// help text from column 26.
template <class Options>
std::string optionsHelp(const OptionTable<Options>& table) {
    constexpr std::size_t kFirstColumn = 23;
    std::string text;
    for (const OptionDescription<Options>& option : table) {
        std::string head;
        for (const std::string& name : option.names) head += (head.empty() ? "" : ", ") + name;
        if (!option.value.empty()) head += " " + option.value;
        // At least two spaces part the columns. "--seconds N" has 11 characters and is padded to
        // 23; a head of more than 21 grows by two instead and pushes its help text to the right.
        head.resize(std::max(head.size() + 2, kFirstColumn), ' ');
        text += "  " + head;
        // Continuation lines get 25 spaces, the margin of two plus the first column, so they line
        // up under the text of the first line.
        for (char c : option.help)
            text += c == '\n' ? "\n" + std::string(kFirstColumn + 2, ' ') : std::string(1, c);
        text += "\n";
    }
    return text;
}

glimmer::Result<Command> parseSaver(const std::vector<std::string>& args) {
    SaverOptions o;
    bool help = false;
    std::vector<bool> seen;
    if (glimmer::Status s = readSaverArguments(o, args, help, seen); !s) return s.error();
    // Must come before the checks below, or "saver --help" would be refused for its missing -o.
    if (help) return Command{HelpRequest{"saver"}};
    // A settings file gives the title and the pictures; they are checked once laid over it.
    if (glimmer::Status s = requireOptions(saverOptions(), seen, "saver", o.from ? "--title" : "");
        !s)
        return s.error();
    // With --from an empty list passes here; parseSaverOver makes the same test on the merged
    // document.
    if (!o.from && o.pictures.empty()) return refusal("saver", "no pictures given");
    return Command{std::move(o)};
}

glimmer::Result<Command> parseSetup(const std::vector<std::string>& args) {
    SetupOptions o;
    bool help = false;
    ArgReader reader(args, 1);
    // The saver file comes in through --saver, so any bare argument is an error: "setup a.scr"
    // stops here.
    auto positional = [](const std::string& arg) -> glimmer::Status {
        return refusal("setup", "unexpected argument " + arg);
    };
    std::vector<bool> seen;
    if (glimmer::Status s = readOptions(reader, setupOptions(), o, positional, help, seen); !s)
        return s.error();
    if (help) return Command{HelpRequest{"setup"}};
    if (glimmer::Status s = requireOptions(setupOptions(), seen, "setup"); !s) return s.error();
    return Command{std::move(o)};
}

// A command that takes one file besides its options: inspect, extract.
template <class Options>
glimmer::Result<Command> parseFileCommand(const std::vector<std::string>& args,
                                          const OptionTable<Options>& table,
                                          const std::string& command,
                                          std::filesystem::path Options::*file) {
    Options o;
    bool help = false, hasFile = false;
    ArgReader reader(args, 1);
    // The first file is kept and a second ends the parse, even when it is the same path again.
    auto take = [&](const std::string& arg) -> glimmer::Status {
        if (hasFile) return refusal(command, "only one file at a time");
        o.*file = pathFromUtf8(arg);
        hasFile = true;
        return {};
    };
    std::vector<bool> seen;
    if (glimmer::Status s = readOptions(reader, table, o, take, help, seen); !s) return s.error();
    if (help) return Command{HelpRequest{command}};
    // Tested before the required options, so "extract" alone reports the missing file and not the
    // missing -o.
    if (!hasFile) return refusal(command, "no file given");
    if (glimmer::Status s = requireOptions(table, seen, command); !s) return s.error();
    return Command{std::move(o)};
}

}  // namespace

glimmer::Result<Command> parseCommandLine(const std::vector<std::string>& args) {
    // The test for an empty list comes first because everything after it reads args[0].
    if (args.empty() || args[0] == "-h" || args[0] == "--help") return Command{HelpRequest{""}};
    if (args[0] == "--version") return Command{VersionRequest{}};
    const std::string& command = args[0];
    if (command == "help") {
        // Plain "help" gives the empty topic, the same result as --help. Arguments after the topic
        // are ignored.
        std::string topic = args.size() > 1 ? args[1] : "";
        if (topic != "" && topic != "saver" && topic != "setup" && topic != "inspect" &&
            topic != "extract")
            return refusal("help", "unknown command " + topic);
        return Command{HelpRequest{topic}};
    }
    // The whole list is passed on, command name included; the parsers skip that entry themselves.
    if (command == "saver") return parseSaver(args);
    if (command == "setup") return parseSetup(args);
    if (command == "inspect")
        return parseFileCommand(args, inspectOptions(), "inspect", &InspectOptions::file);
    if (command == "extract")
        return parseFileCommand(args, extractOptions(), "extract", &ExtractOptions::file);
    return refusal("", "unknown command " + command +
                           " (saver, setup, inspect, extract or --help)");
}

// Options found in `args` overwrite the fields of `base`; fields without an option keep what
// `base` held. It works on its own copy, so a refusal hands back no half-changed document. Missing
// options are not checked here, only that one side or the other gave a picture.
glimmer::Result<SaverOptions> parseSaverOver(SaverOptions base,
                                             const std::vector<std::string>& args) {
    bool help = false;
    std::vector<bool> seen;
    if (glimmer::Status s = readSaverArguments(base, args, help, seen); !s) return s.error();
    if (base.pictures.empty())
        return refusal("saver", "no pictures given, neither in the settings file nor here");
    return base;
}

// The table argument selects the template overload. A name not listed here, the empty one
// included, falls through to inspect's table, which has no rows and so yields an empty string.
std::string optionsHelp(const std::string& command) {
    if (command == "saver") return optionsHelp(saverOptions());
    if (command == "setup") return optionsHelp(setupOptions());
    if (command == "extract") return optionsHelp(extractOptions());
    return optionsHelp(inspectOptions());
}

}  // namespace glimmerpack
