// `glimmerpack saver` and `glimmerpack setup`: check everything, then stream the file
// out through a temporary file.
#include <algorithm>
#include <optional>
#include <vector>

#include "common/saver_package.h"
#include "common/setup_package.h"
#include "glimmer_version.h"
#include "tools/glimmerpack/bare_image.h"
#include "tools/glimmerpack/block_signature.h"
#include "tools/glimmerpack/commands.h"
#include "tools/glimmerpack/output_file.h"
#include "tools/glimmerpack/package_texts.h"
#include "tools/glimmerpack/progress.h"
#include "tools/glimmerpack/refusal.h"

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

// Errors of the operating system name the file and what failed, in the tool's words.
int refuse(std::ostream& err, const glimmer::Error& error) {
    err << "glimmerpack: "
        << (error.kind == glimmer::ErrorKind::Io ? error.context + ": " + error.detail
                                                 : error.message())
        << "\n";
    return kExitFailed;
}

// Opens the bare executable image, explaining where a default one was looked for. A
// signed image is taken without its signature, and `out` says so.
glimmer::Result<std::unique_ptr<BareImage>> openImage(
    const std::optional<std::filesystem::path>& given, const std::filesystem::path& fallback,
    const char* program, std::ostream& out) {
    const std::filesystem::path path = given ? *given : fallback;
    auto file = glimmer::FileSource::open(path);
    if (!file && !given)
        return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt, "image",
                                  std::string("no bare ") + program + " at " + utf8FromPath(path) +
                                      "; build it or pass --image");
    if (!file) return file.error();
    auto image = BareImage::open(std::move(*file));
    if (image && (*image)->signatureLeftOut())
        out << "left out the signature of " << utf8FromPath(path)
            << " (sign the file composed from it)\n";
    return image;
}

// A block file with its stored extension; empty files are refused.
glimmer::Result<glimmer::BlockInput> blockFile(const std::filesystem::path& path, BlockKind kind) {
    auto ext = blockExtension(path, kind);
    if (!ext) return ext.error();
    const std::string name = utf8FromPath(path);
    auto block = glimmer::fileBlock(*ext, path);
    if (!block) return refusal(name, "cannot read this file");
    if (block->size == 0) return refusal(name, "empty file");
    // A file renamed to a type it is not would be skipped by the saver without a word.
    std::vector<std::uint8_t> head(
        static_cast<std::size_t>(std::min<std::uint64_t>(block->size, kSignatureBytes)));
    auto source = block->open();
    if (!source || !(*source)->read(0, head, "signature"))
        return refusal(name, "cannot read this file");
    if (!looksLike(*ext, head))
        return refusal(name, "its bytes are not those of a \"" + *ext + "\" file");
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
    auto settings = saverSettings(o);
    if (!settings) return refuse(err, settings.error());
    glimmer::SaverContent content;
    content.settings = *settings;
    for (const auto& path : o.pictures) {
        auto block = blockFile(path, BlockKind::Picture);
        if (!block) return refuse(err, block.error());
        content.pictures.push_back(std::move(*block));
    }
    if (o.background) {
        auto background = blockFile(*o.background, BlockKind::Background);
        if (!background) return refuse(err, background.error());
        content.background = std::move(*background);
    }
    if (o.sound) {
        auto sound = blockFile(*o.sound, BlockKind::Sound);
        if (!sound) return refuse(err, sound.error());
        content.sound = std::move(*sound);
    }
    auto image = openImage(o.image, defaultSaverImage(env), "saver.exe", out);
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
    const std::string saverName = utf8FromPath(o.saver);
    auto saver = glimmer::FileSource::open(o.saver);
    if (!saver) return refuse(err, refusal(saverName, "cannot read this file"));
    auto index = glimmer::indexSaverFile(**saver);
    if (!index)
        return refuse(err,
                      refusal(saverName, "not a valid saver file: " + index.error().message()));
    const std::string name = o.name ? *o.name : utf8FromPath(o.saver.filename());
    auto fileName = saverFileName(name, o.codePage);
    if (!fileName) {
        glimmer::Error error = fileName.error();
        if (!o.name) error.detail += " (pass --name)";
        return refuse(err, error);
    }
    std::string title = index->header.trailer.Title;
    if (o.title) {
        auto converted = fieldText(*o.title, "title", glimmer::kSaverTitleWidth, o.codePage);
        if (!converted) return refuse(err, converted.error());
        title = *converted;
    }
    if (title.empty()) return refuse(err, refusal("title", "must not be empty (pass --title)"));
    auto image = openImage(o.image, defaultSetupImage(env), "setup.exe", out);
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
    glimmer::Result<Command> parsed = parseCommandLine(args);
    if (!parsed) {
        err << "glimmerpack: " << parsed.error().message() << "\n"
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
        *parsed);
}

}  // namespace glimmerpack
