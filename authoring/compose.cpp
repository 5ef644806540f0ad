#include "authoring/compose.h"

#include <algorithm>
#include <vector>

#include "authoring/block_signature.h"
#include "authoring/output_file.h"
#include "authoring/package_texts.h"
#include "authoring/refusal.h"
#include "authoring/utf8_path.h"
#include "common/setup_package.h"

namespace authoring {
namespace {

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
glimmer::Status writeAtomically(const std::filesystem::path& target, WriteFn write) {
    auto output = OutputFile::create(target);
    if (!output) return output.error();
    if (glimmer::Status s = write((*output)->sink()); !s) return s;
    return (*output)->commit();
}

}  // namespace

glimmer::Result<PreparedSaver> prepareSaver(const SaverDocument& document) {
    auto settings = saverSettings(document);
    if (!settings) return settings.error();
    PreparedSaver saver;
    saver.content.settings = *settings;
    for (const auto& path : document.pictures) {
        auto block = blockFile(path, BlockKind::Picture);
        if (!block) return block.error();
        saver.content.pictures.push_back(std::move(*block));
    }
    if (document.background) {
        auto background = blockFile(*document.background, BlockKind::Background);
        if (!background) return background.error();
        saver.content.background = std::move(*background);
    }
    if (document.sound) {
        auto sound = blockFile(*document.sound, BlockKind::Sound);
        if (!sound) return sound.error();
        saver.content.sound = std::move(*sound);
    }
    return saver;
}

glimmer::Result<std::uint64_t> saverFileSize(const PreparedSaver& saver, std::uint64_t imageSize) {
    auto layout = glimmer::planSaverLayout(imageSize, saver.content);
    if (!layout) return layout.error();
    return layout->fileSize;
}

glimmer::Status writeSaver(const PreparedSaver& saver, const glimmer::ByteSource& image,
                           const std::filesystem::path& output,
                           const glimmer::ProgressFn& progress) {
    return writeAtomically(output, [&](glimmer::ByteSink& sink) {
        return glimmer::writeSaverFile(sink, image, saver.content, progress);
    });
}

glimmer::Result<PreparedSetup> prepareSetup(const SetupDocument& document) {
    const std::string saverName = utf8FromPath(document.saver);
    auto saver = glimmer::FileSource::open(document.saver);
    if (!saver) return refusal(saverName, "cannot read this file");
    auto index = glimmer::indexSaverFile(**saver);
    if (!index) return refusal(saverName, "not a valid saver file: " + index.error().message());
    const std::string name =
        document.name ? *document.name : utf8FromPath(document.saver.filename());
    auto fileName = saverFileName(name, document.codePage);
    if (!fileName) {
        glimmer::Error error = fileName.error();
        if (!document.name) error.detail += " (pass --name)";
        return error;
    }
    std::string title = index->header.trailer.Title;
    if (document.title) {
        auto converted =
            fieldText(*document.title, "title", glimmer::kSaverTitleWidth, document.codePage);
        if (!converted) return converted.error();
        title = *converted;
    }
    if (title.empty()) return refusal("title", "must not be empty (pass --title)");
    return PreparedSetup{std::move(saver.value()), std::move(*fileName), std::move(title)};
}

std::uint64_t setupFileSize(const PreparedSetup& setup, std::uint64_t imageSize) {
    return imageSize + setup.saver->size() + glimmer::kSetupTailSize;
}

glimmer::Status writeSetup(const PreparedSetup& setup, const glimmer::ByteSource& image,
                           const std::filesystem::path& output,
                           const glimmer::ProgressFn& progress) {
    return writeAtomically(output, [&](glimmer::ByteSink& sink) {
        return glimmer::writeSetupFile(sink, image, *setup.saver, setup.fileName, setup.title,
                                       progress);
    });
}

}  // namespace authoring
