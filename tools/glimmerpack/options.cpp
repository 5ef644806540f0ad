#include "tools/glimmerpack/options.h"

#include <charconv>
#include <functional>
#include <map>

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

using Handler = std::function<bool(const std::string& option, ArgReader&, std::string& error)>;

// The options of one command: each name maps to a handler that stores its value.
// Arguments that do not start with '-' (or follow "--") go to `positional`.
bool readOptions(ArgReader& reader, const std::map<std::string, Handler>& options,
                 const std::function<bool(const std::string&, std::string&)>& positional,
                 bool& help, std::string& error) {
    bool onlyPositional = false;
    while (!reader.done()) {
        const std::string& arg = reader.take();
        if (!onlyPositional && arg == "--") {
            onlyPositional = true;
        } else if (!onlyPositional && (arg == "-h" || arg == "--help")) {
            help = true;
            return true;
        } else if (!onlyPositional && arg.size() > 1 && arg[0] == '-') {
            auto found = options.find(arg);
            if (found == options.end()) {
                error = "unknown option " + arg;
                return false;
            }
            if (!found->second(arg, reader, error)) return false;
        } else if (!positional(arg, error)) {
            return false;
        }
    }
    return true;
}

Handler pathOption(std::filesystem::path& target) {
    return [&target](const std::string& option, ArgReader& reader, std::string& error) {
        std::string value;
        if (!reader.takeValue(option, value, error)) return false;
        target = pathFromUtf8(value);
        return true;
    };
}

// A path option whose presence is required: `seen` records it.
Handler requiredPathOption(std::filesystem::path& target, bool& seen) {
    return [&target, &seen](const std::string& option, ArgReader& reader, std::string& error) {
        seen = true;
        return pathOption(target)(option, reader, error);
    };
}

Handler optionalPathOption(std::optional<std::filesystem::path>& target) {
    return [&target](const std::string& option, ArgReader& reader, std::string& error) {
        std::string value;
        if (!reader.takeValue(option, value, error)) return false;
        target = pathFromUtf8(value);
        return true;
    };
}

Handler textOption(std::string& target) {
    return [&target](const std::string& option, ArgReader& reader, std::string& error) {
        return reader.takeValue(option, target, error);
    };
}

Handler optionalTextOption(std::optional<std::string>& target) {
    return [&target](const std::string& option, ArgReader& reader, std::string& error) {
        std::string value;
        if (!reader.takeValue(option, value, error)) return false;
        target = value;
        return true;
    };
}

Handler flagOption(bool& target, bool value) {
    return [&target, value](const std::string&, ArgReader&, std::string&) {
        target = value;
        return true;
    };
}

Handler codePageOption(CodePage& target) {
    return [&target](const std::string& option, ArgReader& reader, std::string& error) {
        std::string value;
        if (!reader.takeValue(option, value, error)) return false;
        auto page = codePageFromName(value);
        if (!page) {
            error = "unsupported code page " + value + " (supported: 1252, 28591, 20127)";
            return false;
        }
        target = *page;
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

ParseOutcome parseSaver(const std::vector<std::string>& args) {
    SaverOptions o;
    bool help = false, hasOutput = false, hasTitle = false;
    std::string error;
    std::map<std::string, Handler> options{
        {"--image", optionalPathOption(o.image)},
        {"--description", textOption(o.description)},
        {"--url", textOption(o.url)},
        {"--stretch", flagOption(o.stretch, true)},
        {"--no-loop", flagOption(o.loop, false)},
        {"--mute", flagOption(o.mute, true)},
        {"--background", optionalPathOption(o.background)},
        {"--sound", optionalPathOption(o.sound)},
        {"--codepage", codePageOption(o.codePage)},
    };
    options["-o"] = options["--output"] = requiredPathOption(o.output, hasOutput);
    options["--title"] = [&](const std::string& option, ArgReader& reader, std::string& err) {
        hasTitle = true;
        return reader.takeValue(option, o.title, err);
    };
    options["--seconds"] = [&](const std::string& option, ArgReader& reader, std::string& err) {
        std::string value;
        if (!reader.takeValue(option, value, err)) return false;
        int n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (ec != std::errc() || end != value.data() + value.size() || n < saver::kMinSeconds ||
            n > saver::kMaxSeconds) {
            err = "--seconds: " + value + " is not a whole number from " +
                  std::to_string(saver::kMinSeconds) + " to " + std::to_string(saver::kMaxSeconds);
            return false;
        }
        o.seconds = n;
        return true;
    };
    options["--gradient"] = [&](const std::string& option, ArgReader& reader, std::string& err) {
        return takeColour(option, reader, o.gradientStart, err) &&
               takeColour(option, reader, o.gradientStop, err);
    };
    ArgReader reader(args, 1);
    auto picture = [&](const std::string& arg, std::string&) {
        o.pictures.push_back(pathFromUtf8(arg));
        return true;
    };
    if (!readOptions(reader, options, picture, help, error)) return {std::nullopt, error};
    if (help) return {HelpRequest{"saver"}, {}};
    if (!hasOutput) return {std::nullopt, "saver: -o OUT.scr is required"};
    if (!hasTitle) return {std::nullopt, "saver: --title is required"};
    if (o.pictures.empty()) return {std::nullopt, "saver: no pictures given"};
    return {std::move(o), {}};
}

ParseOutcome parseSetup(const std::vector<std::string>& args) {
    SetupOptions o;
    bool help = false, hasOutput = false, hasSaver = false;
    std::string error;
    std::map<std::string, Handler> options{
        {"--image", optionalPathOption(o.image)},
        {"--name", optionalTextOption(o.name)},
        {"--title", optionalTextOption(o.title)},
        {"--codepage", codePageOption(o.codePage)},
    };
    options["-o"] = options["--output"] = requiredPathOption(o.output, hasOutput);
    options["--saver"] = requiredPathOption(o.saver, hasSaver);
    ArgReader reader(args, 1);
    auto positional = [](const std::string& arg, std::string& err) {
        err = "setup: unexpected argument " + arg;
        return false;
    };
    if (!readOptions(reader, options, positional, help, error)) return {std::nullopt, error};
    if (help) return {HelpRequest{"setup"}, {}};
    if (!hasOutput) return {std::nullopt, "setup: -o OUT.exe is required"};
    if (!hasSaver) return {std::nullopt, "setup: --saver SAVER.scr is required"};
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
    if (!readOptions(reader, {}, file, help, error)) return {std::nullopt, error};
    if (help) return {HelpRequest{"inspect"}, {}};
    if (!hasFile) return {std::nullopt, "inspect: no file given"};
    return {std::move(o), {}};
}

}  // namespace

ParseOutcome parseCommandLine(const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "-h" || args[0] == "--help") return {HelpRequest{""}, {}};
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

}  // namespace glimmerpack
