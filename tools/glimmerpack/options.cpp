#include "tools/glimmerpack/options.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "common/saver_trailer.h"
#include "common/seconds_range.h"
#include "common/setup_package.h"

namespace glimmerpack {

std::filesystem::path pathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

// Walks the arguments of one command; options take their values from the following
// arguments.
class ArgReader {
  public:
    ArgReader(const std::vector<std::string>& args, std::size_t first)
        : args_(args), next_(first) {}
    bool done() const { return next_ >= args_.size(); }
    const std::string& take() { return args_[next_++]; }
    bool takeValue(const std::string& option, std::string& value, std::string& error) {
        if (done()) {
            error = option + " needs a value";
            return false;
        }
        value = take();
        return true;
    }

  private:
    const std::vector<std::string>& args_;
    std::size_t next_;
};

// One option of a command: its names, what follows it, its help and how it stores its
// value. The same table parses the command line and writes the command's --help.
template <class Options>
struct OptionSpec {
    std::vector<std::string> names;  // the first is the one shown in messages
    std::string value;               // e.g. "OUT.scr"; empty for a switch
    std::string help;                // line breaks continue in the help's second column
    const char* missing = nullptr;   // set for a required option: the error's words
    std::function<bool(Options&, const std::string& option, ArgReader&, std::string& error)>
        read;
};

template <class Options>
using OptionTable = std::vector<OptionSpec<Options>>;

// `Path` is a path or an optional one: either takes the value as given.
template <class Options, class Path>
auto pathOption(Path Options::*target) {
    return [target](Options& o, const std::string& option, ArgReader& reader, std::string& error) {
        std::string value;
        if (!reader.takeValue(option, value, error)) return false;
        o.*target = pathFromUtf8(value);
        return true;
    };
}

template <class Options>
auto textOption(std::string Options::*target) {
    return [target](Options& o, const std::string& option, ArgReader& reader, std::string& error) {
        return reader.takeValue(option, o.*target, error);
    };
}

template <class Options>
auto optionalTextOption(std::optional<std::string> Options::*target) {
    return [target](Options& o, const std::string& option, ArgReader& reader, std::string& error) {
        std::string value;
        if (!reader.takeValue(option, value, error)) return false;
        o.*target = value;
        return true;
    };
}

template <class Options>
auto switchOption(bool Options::*target, bool value) {
    return [target, value](Options& o, const std::string&, ArgReader&, std::string&) {
        o.*target = value;
        return true;
    };
}

template <class Options>
auto codePageOption(CodePage Options::*target) {
    return [target](Options& o, const std::string& option, ArgReader& reader, std::string& error) {
        std::string value;
        if (!reader.takeValue(option, value, error)) return false;
        auto page = codePageFromName(value);
        if (!page) {
            error = "unsupported code page " + value + " (supported: 1252, 28591, 20127)";
            return false;
        }
        o.*target = *page;
        return true;
    };
}

bool takeColour(const std::string& option, ArgReader& reader, std::uint32_t& colour,
                std::string& error) {
    std::string value;
    if (!reader.takeValue(option, value, error)) return false;
    auto parsed = parseColour(value);
    if (!parsed) {
        error = option + ": colour " + value + " is not of the form #RRGGBB";
        return false;
    }
    colour = *parsed;
    return true;
}

bool readSeconds(SaverOptions& o, const std::string& option, ArgReader& reader,
                 std::string& error) {
    std::string value;
    if (!reader.takeValue(option, value, error)) return false;
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < glimmer::kMinSeconds ||
        n > glimmer::kMaxSeconds) {
        error = option + ": " + value + " is not a whole number from " +
                std::to_string(glimmer::kMinSeconds) + " to " +
                std::to_string(glimmer::kMaxSeconds);
        return false;
    }
    o.seconds = n;
    return true;
}

bool readGradient(SaverOptions& o, const std::string& option, ArgReader& reader,
                  std::string& error) {
    return takeColour(option, reader, o.gradientStart, error) &&
           takeColour(option, reader, o.gradientStop, error);
}

std::string atMost(std::size_t limit) { return "at most " + std::to_string(limit); }

const OptionTable<SaverOptions>& saverOptions() {
    using O = SaverOptions;
    static const OptionTable<O> table{
        {{"-o", "--output"}, "OUT.scr", "the saver file to write (required)", "-o OUT.scr",
         pathOption(&O::output)},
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
         nullptr, readSeconds},
        {{"--stretch"}, "", "stretch pictures to fit the screen (default off)", nullptr,
         switchOption(&O::stretch, true)},
        {{"--no-loop"}, "", "play the sound once (default: loop on)", nullptr,
         switchOption(&O::loop, false)},
        {{"--mute"}, "", "mute the sound by default (default off)", nullptr,
         switchOption(&O::mute, true)},
        {{"--gradient"}, "START STOP",
         "background gradient colours as #RRGGBB\n(default #000000 #000000, black)", nullptr,
         readGradient},
        {{"--background"}, "FILE", "tiled background picture (a picture type above)", nullptr,
         pathOption(&O::background)},
        {{"--sound"}, "FILE", "sound: .mid, .mp3 or .wav", nullptr,
         pathOption(&O::sound)},
        {{"--codepage"}, "CP",
         "ANSI code page of the texts: 1252 (Windows-1252,\n"
         "default), 28591 (ISO-8859-1) or 20127 (US-ASCII)",
         nullptr, codePageOption(&O::codePage)},
    };
    return table;
}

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

const OptionTable<InspectOptions>& inspectOptions() {
    static const OptionTable<InspectOptions> table;
    return table;
}

// Reads the arguments of one command into `o`. Arguments that do not start with '-'
// (or follow "--") go to `positional`. Then every required option must have been seen.
template <class Options>
bool readOptions(ArgReader& reader, const OptionTable<Options>& table, Options& o,
                 const std::function<bool(const std::string&, std::string&)>& positional,
                 const std::string& command, bool& help, std::string& error) {
    std::vector<bool> seen(table.size(), false);
    bool onlyPositional = false;
    while (!reader.done()) {
        const std::string& arg = reader.take();
        if (!onlyPositional && arg == "--") {
            onlyPositional = true;
        } else if (!onlyPositional && (arg == "-h" || arg == "--help")) {
            help = true;
            return true;
        } else if (!onlyPositional && arg.size() > 1 && arg[0] == '-') {
            auto found = std::find_if(table.begin(), table.end(), [&](const auto& spec) {
                return std::find(spec.names.begin(), spec.names.end(), arg) != spec.names.end();
            });
            if (found == table.end()) {
                error = "unknown option " + arg;
                return false;
            }
            seen[static_cast<std::size_t>(found - table.begin())] = true;
            if (!found->read(o, arg, reader, error)) return false;
        } else if (!positional(arg, error)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].missing && !seen[i]) {
            error = command + ": " + table[i].missing + " is required";
            return false;
        }
    return true;
}

// The options part of a command's help: names and value in the first column, the
// help text from column 26.
template <class Options>
std::string optionsHelp(const OptionTable<Options>& table) {
    constexpr std::size_t kFirstColumn = 23;
    std::string text;
    for (const OptionSpec<Options>& spec : table) {
        std::string head;
        for (const std::string& name : spec.names) head += (head.empty() ? "" : ", ") + name;
        if (!spec.value.empty()) head += " " + spec.value;
        head.resize(std::max(head.size() + 2, kFirstColumn), ' ');
        text += "  " + head;
        for (char c : spec.help)
            text += c == '\n' ? "\n" + std::string(kFirstColumn + 2, ' ') : std::string(1, c);
        text += "\n";
    }
    return text;
}

ParseOutcome parseSaver(const std::vector<std::string>& args) {
    SaverOptions o;
    bool help = false;
    std::string error;
    ArgReader reader(args, 1);
    auto picture = [&](const std::string& arg, std::string&) {
        o.pictures.push_back(pathFromUtf8(arg));
        return true;
    };
    if (!readOptions(reader, saverOptions(), o, picture, "saver", help, error))
        return {std::nullopt, error};
    if (help) return {HelpRequest{"saver"}, {}};
    if (o.pictures.empty()) return {std::nullopt, "saver: no pictures given"};
    return {std::move(o), {}};
}

ParseOutcome parseSetup(const std::vector<std::string>& args) {
    SetupOptions o;
    bool help = false;
    std::string error;
    ArgReader reader(args, 1);
    auto positional = [](const std::string& arg, std::string& err) {
        err = "setup: unexpected argument " + arg;
        return false;
    };
    if (!readOptions(reader, setupOptions(), o, positional, "setup", help, error))
        return {std::nullopt, error};
    if (help) return {HelpRequest{"setup"}, {}};
    return {std::move(o), {}};
}

ParseOutcome parseInspect(const std::vector<std::string>& args) {
    InspectOptions o;
    bool help = false, hasFile = false;
    std::string error;
    ArgReader reader(args, 1);
    auto file = [&](const std::string& arg, std::string& err) {
        if (hasFile) {
            err = "inspect: only one file at a time";
            return false;
        }
        o.file = pathFromUtf8(arg);
        hasFile = true;
        return true;
    };
    if (!readOptions(reader, inspectOptions(), o, file, "inspect", help, error))
        return {std::nullopt, error};
    if (help) return {HelpRequest{"inspect"}, {}};
    if (!hasFile) return {std::nullopt, "inspect: no file given"};
    return {std::move(o), {}};
}

}  // namespace

ParseOutcome parseCommandLine(const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "-h" || args[0] == "--help") return {HelpRequest{""}, {}};
    if (args[0] == "--version") return {VersionRequest{}, {}};
    const std::string& command = args[0];
    if (command == "help") {
        std::string topic = args.size() > 1 ? args[1] : "";
        if (topic != "" && topic != "saver" && topic != "setup" && topic != "inspect")
            return {std::nullopt, "help: unknown command " + topic};
        return {HelpRequest{topic}, {}};
    }
    if (command == "saver") return parseSaver(args);
    if (command == "setup") return parseSetup(args);
    if (command == "inspect") return parseInspect(args);
    return {std::nullopt, "unknown command " + command + " (saver, setup, inspect or --help)"};
}

std::string optionsHelp(const std::string& command) {
    if (command == "saver") return optionsHelp(saverOptions());
    if (command == "setup") return optionsHelp(setupOptions());
    return optionsHelp(inspectOptions());
}

}  // namespace glimmerpack
