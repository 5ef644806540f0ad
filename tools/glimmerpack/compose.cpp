// `glimmerpack saver` and `glimmerpack setup`: check everything, then stream the file
// out through a temporary file.
#include <algorithm>
#include <optional>
#include <vector>

#include "glimmer_version.h"

#include "common/saver_package.h"
#include "common/setup_package.h"
#include "tools/glimmerpack/block_signature.h"
#include "tools/glimmerpack/commands.h"
#include "tools/glimmerpack/output_file.h"
#include "tools/glimmerpack/package_texts.h"
#include "tools/glimmerpack/progress.h"

#ifndef GLIMMERPACK_SAVER_IMAGE
#define GLIMMERPACK_SAVER_IMAGE "saver.exe"
#endif
#ifndef GLIMMERPACK_SETUP_IMAGE
#define GLIMMERPACK_SETUP_IMAGE "setup.exe"
#endif

namespace glimmerpack {

std::filesystem::path defaultSaverImage(const ToolEnv& env) {
    return (env.exeDir / GLIMMERPACK_SAVER_IMAGE).lexically_normal();
}

std::filesystem::path defaultSetupImage(const ToolEnv& env) {
    return (env.exeDir / GLIMMERPACK_SETUP_IMAGE).lexically_normal();
}

namespace {

int refuse(std::ostream& err, const std::string& message) {
    err << "glimmerpack: " << message << "\n";
    return kExitFailed;
}

// Errors of the operating system carry no meaningful offset: name the file instead.
int refuse(std::ostream& err, const glimmer::Error& error) {
    if (error.kind == glimmer::ErrorKind::Io)
        return refuse(err, error.context + ": " + error.detail);
    return refuse(err, error.message());
}

// Opens the bare executable image, explaining where a default one was looked for.
glimmer::Result<std::unique_ptr<glimmer::FileSource>> openImage(
    const std::optional<std::filesystem::path>& given, const std::filesystem::path& fallback,
    const char* program) {
    const std::filesystem::path path = given ? *given : fallback;
    auto image = glimmer::FileSource::open(path);
    if (!image && !given)
        return glimmer::makeError(glimmer::ErrorKind::Io, 0, "image",
                                  std::string("no bare ") + program + " at " + utf8FromPath(path) +
                                      "; build it or pass --image");
    return image;
}

// A block file with its stored extension; empty files are refused.
std::optional<glimmer::BlockInput> blockFile(const std::filesystem::path& path, BlockKind kind,
                                             std::string& error) {
    auto ext = blockExtension(path, kind, error);
    if (!ext) return std::nullopt;
    auto block = glimmer::fileBlock(*ext, path);
    if (!block) {
        error = utf8FromPath(path) + ": cannot read this file";
        return std::nullopt;
    }
    if (block->size == 0) {
        error = utf8FromPath(path) + ": empty file";
        return std::nullopt;
    }
    // A file renamed to a type it is not would be skipped by the saver without a word.
    std::vector<std::uint8_t> head(
        static_cast<std::size_t>(std::min<std::uint64_t>(block->size, kSignatureBytes)));
    auto source = block->open();
    if (!source || !(*source)->read(0, head, "signature")) {
        error = utf8FromPath(path) + ": cannot read this file";
        return std::nullopt;
    }
    if (!looksLike(*ext, head)) {
        error = utf8FromPath(path) + ": its bytes are not those of a \"" + *ext + "\" file";
        return std::nullopt;
    }
    return std::move(block.value());
}

// Writes through an OutputFile; the target changes only when everything succeeded.
template <class WriteFn>
glimmer::Status writeAtomically(const std::filesystem::path& target, std::uint64_t total,
                                const ToolEnv& env, WriteFn write) {
    auto output = OutputFile::create(target);
    if (!output) return output.error();
    ProgressLine progress("glimmerpack: writing " + utf8FromPath(target.filename()), total,
                          env.progress);
    if (glimmer::Status s =
            write((*output)->sink(), [&](std::uint64_t done) { progress.update(done); });
        !s)
        return s;
    return (*output)->commit();
}

}  // namespace

int runSaverCommand(const SaverOptions& o, const ToolEnv& env, std::ostream& out,
                    std::ostream& err) {
    std::string error;
    auto settings = saverSettings(o, error);
    if (!settings) return refuse(err, error);
    glimmer::SaverContent content;
    content.settings = *settings;
    for (const auto& path : o.pictures) {
        auto block = blockFile(path, BlockKind::Picture, error);
        if (!block) return refuse(err, error);
        content.pictures.push_back(std::move(*block));
    }
    if (o.background) {
        content.background = blockFile(*o.background, BlockKind::Background, error);
        if (!content.background) return refuse(err, error);
    }
    if (o.sound) {
        content.sound = blockFile(*o.sound, BlockKind::Sound, error);
        if (!content.sound) return refuse(err, error);
    }
    auto image = openImage(o.image, defaultSaverImage(env), "saver.exe");
    if (!image) return refuse(err, image.error());
    auto layout = glimmer::planSaverLayout((*image)->size(), content);
    if (!layout) return refuse(err, layout.error());
    glimmer::Status written =
        writeAtomically(o.output, layout->fileSize, env, [&](auto& sink, const auto& progress) {
            return glimmer::writeSaverFile(sink, **image, content, progress);
        });
    if (!written) return refuse(err, written.error());
    out << "wrote " << utf8FromPath(o.output) << ": " << layout->fileSize << " bytes, "
        << content.pictures.size() << " pictures\n";
    return kExitOk;
}

int runSetupCommand(const SetupOptions& o, const ToolEnv& env, std::ostream& out,
                    std::ostream& err) {
    auto saver = glimmer::FileSource::open(o.saver);
    if (!saver) return refuse(err, utf8FromPath(o.saver) + ": cannot read this file");
    auto index = glimmer::indexSaverFile(**saver);
    if (!index)
        return refuse(
            err, utf8FromPath(o.saver) + ": not a valid saver file: " + index.error().message());
    std::string error;
    const std::string name = o.name ? *o.name : utf8FromPath(o.saver.filename());
    auto fileName = saverFileName(name, o.codePage, error);
    if (!fileName) return refuse(err, error + (o.name ? "" : " (pass --name)"));
    std::string title = index->header.trailer.Title;
    if (o.title) {
        auto converted = fieldText(*o.title, "title", glimmer::kSaverTitleWidth, o.codePage, error);
        if (!converted) return refuse(err, error);
        title = *converted;
    }
    if (title.empty()) return refuse(err, "title: must not be empty (pass --title)");
    auto image = openImage(o.image, defaultSetupImage(env), "setup.exe");
    if (!image) return refuse(err, image.error());
    const std::uint64_t total = (*image)->size() + (*saver)->size() + glimmer::kSetupTailSize;
    glimmer::Status written =
        writeAtomically(o.output, total, env, [&](auto& sink, const auto& progress) {
            return glimmer::writeSetupFile(sink, **image, **saver, *fileName, title, progress);
        });
    if (!written) return refuse(err, written.error());
    out << "wrote " << utf8FromPath(o.output) << ": " << total << " bytes, installs " << name
        << "\n";
    return kExitOk;
}

int runGlimmerpack(const std::vector<std::string>& args, const ToolEnv& env, std::ostream& out,
                   std::ostream& err) {
    ParseOutcome parsed = parseCommandLine(args);
    if (!parsed.command) {
        err << "glimmerpack: " << parsed.error << "\n"
            << "Try 'glimmerpack --help'.\n";
        return kExitUsage;
    }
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
                return runSaverCommand(command, env, out, err);
            } else if constexpr (std::is_same_v<T, SetupOptions>) {
                return runSetupCommand(command, env, out, err);
            } else {
                return runInspectCommand(command, out, err);
            }
        },
        *parsed.command);
}

}  // namespace glimmerpack
