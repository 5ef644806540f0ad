// `glimmerpack saver` (also from a saver.ini) and `glimmerpack setup` over the
// authoring library's compose, and the dispatch of every command.
#include <optional>

#include "authoring/bare_image.h"
#include "authoring/compose.h"
#include "authoring/saver_ini.h"
#include "authoring/utf8_path.h"
#include "glimmer_version.h"
#include "tools/glimmerpack/commands.h"
#include "tools/glimmerpack/picture_summary.h"
#include "tools/glimmerpack/progress.h"

#ifndef GLIMMERPACK_SAVER_IMAGE
// Used when the build defines no path of its own: the image is then looked for under this plain
// name in the folder ToolEnv gives as exeDir.
#define GLIMMERPACK_SAVER_IMAGE "saver.exe"
#endif
#ifndef GLIMMERPACK_SETUP_IMAGE
#define GLIMMERPACK_SETUP_IMAGE "setup.exe"
#endif

namespace glimmerpack {

// lexically_normal folds steps such as "bin/../share" to "share" in the text alone, without asking
// the disk, so the path also reads well in the message openImage prints. An absolute path in the
// macro would replace exeDir altogether, as operator/ of std::filesystem does.
std::filesystem::path defaultSaverImage(const ToolEnv& env) {
    return (env.exeDir / GLIMMERPACK_SAVER_IMAGE).lexically_normal();
}

std::filesystem::path defaultSetupImage(const ToolEnv& env) {
    return (env.exeDir / GLIMMERPACK_SETUP_IMAGE).lexically_normal();
}

// Hands back the exit code, so that a caller can print and leave in one statement, "return
// refuse(err, ...)".
int refuse(std::ostream& err, const glimmer::Error& error) {
    // The outer parentheses are needed: << binds tighter than ?:, so without them the choice would
    // not be made between the two texts.
    err << "glimmerpack: "
        << (error.kind == glimmer::ErrorKind::Io ? error.context + ": " + error.detail
                                                 : error.message())
        << "\n";
    return kExitFailed;
}

namespace {

// Opens the bare executable image, explaining where a default one was looked for. A
// signed image is taken without its signature, and `out` says so.
glimmer::Result<std::unique_ptr<authoring::BareImage>> openImage(
    const std::optional<std::filesystem::path>& given, const std::filesystem::path& fallback,
    const char* program, std::ostream& out) {
    // A path given with --image wins; the fallback is used only when there is none.
    const std::filesystem::path path = given ? *given : fallback;
    auto file = glimmer::FileSource::open(path);
    // Only a missing default image gets the hint to build it or pass --image. For a path the user
    // named, the error of the file source below says enough.
    if (!file && !given)
        return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt, "image",
                                  std::string("no bare ") + program + " at " + utf8FromPath(path) +
                                      "; build it or pass --image");
    if (!file) return file.error();
    // The open file moves into the BareImage, so `file` must not be read from here on.
    auto image = authoring::BareImage::open(std::move(*file));
    // A refused image skips the note and goes back to the caller as the error it is.
    if (image && (*image)->signatureLeftOut())
        out << "left out the signature of " << utf8FromPath(path)
            << " (sign the file composed from it)\n";
    return image;
}

std::string writingLabel(const std::filesystem::path& output) {
    return "glimmerpack: writing " + utf8FromPath(output.filename());
}

// `saver --from FILE`: the document and bare image of FILE, the command line laid over.
int runSaverFromFile(const std::filesystem::path& from, const std::vector<std::string>& args,
                     const ToolEnv& env, std::ostream& out, std::ostream& err) {
    // The steps go from the weaker source to the stronger: first the values of the file, then the
    // command line parsed on top of them.
    auto ini = authoring::readSaverIni(from);
    if (!ini) return refuse(err, ini.error());
    SaverOptions base;
    // The cast names the SaverDocument part of SaverOptions, so the assignment replaces just that
    // part and leaves the other options at their defaults.
    static_cast<authoring::SaverDocument&>(base) = ini->document;
    // The bare image is no part of the document and has to be carried over on its own.
    base.image = ini->image;
    // `args` is the whole command line again. Its first parse, in runGlimmerpack, served to find
    // --from; this one yields the options that are run.
    auto options = parseSaverOver(std::move(base), args);
    if (!options) return refuse(err, options.error());
    return runSaverCommand(*options, env, out, err);
}

}  // namespace

// Everything that can be refused before writing comes first: pictures, bare image, then the total
// size. writeSaver therefore starts only with checked input and a known size for its progress
// line.
int runSaverCommand(const SaverOptions& o, const ToolEnv& env, std::ostream& out,
                    std::ostream& err) {
    // Converting photos takes long: the files taken so far show on stderr.
    auto saver = [&] {
        // The progress line lives inside the lambda, so it is gone before an error or a metadata
        // warning is written to the same stderr.
        ProgressLine progress("glimmerpack: taking pictures", authoring::pictureFileBytes(o),
                              env.progress);
        return authoring::prepareSaver(o, o.output.parent_path(),
                                       [&](std::uint64_t done) { progress.update(done); });
    }();
    if (!saver) return refuse(err, saver.error());
    // Warnings do not change the exit code; the saver is still composed.
    for (const std::string& warning : metadataWarnings(saver->reports)) err << warning << "\n";
    auto image = openImage(o.image, defaultSaverImage(env), "saver.exe", out);
    if (!image) return refuse(err, image.error());
    // The size depends on the opened image, and it can be refused, which is why it comes as a
    // Result and is checked before any output is written.
    auto size = authoring::saverFileSize(*saver, (*image)->size());
    if (!size) return refuse(err, size.error());
    ProgressLine progress(writingLabel(o.output), *size, env.progress);
    glimmer::Status written = authoring::writeSaver(
        *saver, **image, o.output, [&](std::uint64_t done) { progress.update(done); });
    if (!written) return refuse(err, written.error());
    // The byte count is the size computed before writing, not one read back from the disk.
    out << "wrote " << utf8FromPath(o.output) << ": " << *size << " bytes, "
        << saver->content.pictures.size() << " pictures\n"
        << pictureSummary(saver->reports) << "\n";
    return kExitOk;
}

// Follows the same order as runSaverCommand, but preparing shows no progress and the size is a
// plain number that needs no check.
int runSetupCommand(const SetupOptions& o, const ToolEnv& env, std::ostream& out,
                    std::ostream& err) {
    auto setup = authoring::prepareSetup(o);
    if (!setup) return refuse(err, setup.error());
    auto image = openImage(o.image, defaultSetupImage(env), "setup.exe", out);
    if (!image) return refuse(err, image.error());
    const std::uint64_t total = authoring::setupFileSize(*setup, (*image)->size());
    ProgressLine progress(writingLabel(o.output), total, env.progress);
    glimmer::Status written = authoring::writeSetup(
        *setup, **image, o.output, [&](std::uint64_t done) { progress.update(done); });
    if (!written) return refuse(err, written.error());
    // Without a given name, the summary uses the file name of the saver, so "out/Fish.scr" is
    // reported as "installs Fish.scr".
    const std::string name = o.name ? *o.name : utf8FromPath(o.saver.filename());
    out << "wrote " << utf8FromPath(o.output) << ": " << total << " bytes, installs " << name
        << "\n";
    return kExitOk;
}

int runGlimmerpack(const std::vector<std::string>& args, const ToolEnv& env, std::ostream& out,
                   std::ostream& err) {
    // A command line that does not parse exits with kExitUsage and a pointer to the help, unlike
    // refusals inside a command, which exit with kExitFailed.
    glimmer::Result<Command> parsed = parseCommandLine(args);
    if (!parsed) {
        err << "glimmerpack: " << parsed.error().message() << "\n"
            << "Try 'glimmerpack --help'.\n";
        return kExitUsage;
    }
    // The lambda is compiled once for each alternative of Command. "if constexpr" drops the
    // branches of the other types, which matters because members such as `topic` exist in one of
    // them only. The last else takes whatever is not named above it, so a new command needs its
    // own branch before that.
    return std::visit(
        [&](const auto& command) -> int {
            using T = std::decay_t<decltype(command)>;
            if constexpr (std::is_same_v<T, HelpRequest>) {
                out << helpText(command.topic);
                return kExitOk;
            } else if constexpr (std::is_same_v<T, VersionRequest>) {
                out << "glimmerpack " << GLIMMER_VERSION << "\n";
                return kExitOk;
            } else if constexpr (std::is_same_v<T, SaverOptions>) {
                // With --from the options parsed so far lack the values of the file, so the raw
                // arguments are passed on to be parsed again over them.
                if (command.from) return runSaverFromFile(*command.from, args, env, out, err);
                return runSaverCommand(command, env, out, err);
            } else if constexpr (std::is_same_v<T, SetupOptions>) {
                return runSetupCommand(command, env, out, err);
            } else if constexpr (std::is_same_v<T, InspectOptions>) {
                return runInspectCommand(command, out, err);
            } else {
                return runExtractCommand(command, out, err);
            }
        },
        *parsed);
}

}  // namespace glimmerpack
