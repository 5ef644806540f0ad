#include "authoring/compose.h"

#include <algorithm>
#include <vector>

#include "authoring/block_signature.h"
#include "authoring/output_file.h"
#include "authoring/package_texts.h"
#include "authoring/picture_block.h"
#include "authoring/refusal.h"
#include "authoring/utf8_path.h"
#include "common/setup_package.h"

namespace authoring {
namespace {

// A sound file with its stored extension; empty files are refused.
glimmer::Result<glimmer::BlockInput> soundBlock(const std::filesystem::path& path) {
    auto ext = soundExtension(path);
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

glimmer::Error cancelled(const std::filesystem::path& target) {
    return glimmer::makeError(glimmer::ErrorKind::Cancelled, std::nullopt, utf8FromPath(target),
                              "");
}

// Refuses every write once a stop is requested, which ends the writer at its next chunk.
class StoppableSink final : public glimmer::ByteSink {
  public:
    StoppableSink(glimmer::ByteSink& inner, const std::filesystem::path& target,
                  std::stop_token stop)
        : inner_(inner), target_(target), stop_(std::move(stop)) {}
    glimmer::Status write(std::span<const std::uint8_t> bytes) override {
        if (stop_.stop_requested()) return cancelled(target_);
        return inner_.write(bytes);
    }

  private:
    glimmer::ByteSink& inner_;
    const std::filesystem::path& target_;
    std::stop_token stop_;
};

// Writes through an OutputFile; the target changes only when everything succeeded.
template <class WriteFn>
glimmer::Status writeAtomically(const std::filesystem::path& target, std::stop_token stop,
                                WriteFn write) {
    auto output = OutputFile::create(target);
    if (!output) return output.error();
    StoppableSink sink((*output)->sink(), target, stop);
    if (glimmer::Status s = write(sink); !s) return s;
    // A stop that came after the last chunk still keeps the earlier file.
    if (stop.stop_requested()) return cancelled(target);
    return (*output)->commit();
}

std::uint64_t fileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

}  // namespace

std::uint64_t pictureFileBytes(const SaverDocument& document) {
    std::uint64_t total = 0;
    for (const auto& path : document.pictures) total += fileBytes(path);
    if (document.background) total += fileBytes(*document.background);
    return total;
}

glimmer::Result<PreparedSaver> prepareSaver(const SaverDocument& document,
                                            const std::filesystem::path& spoolParent,
                                            const glimmer::ProgressFn& progress,
                                            std::stop_token stop) {
    auto settings = saverSettings(document);
    if (!settings) return settings.error();
    PreparedSaver saver;
    saver.content.settings = *settings;
    saver.content.reserved = document.reserved;
    saver.spool = std::make_unique<Spool>(spoolParent);
    // Transparency shows what the saver paints behind a picture: its gradient's start.
    const ConversionSettings conversion{document.quality, settings->GradientColorStart, {}};
    std::uint64_t done = 0;
    auto take = [&](const std::filesystem::path& path) -> glimmer::Result<PictureBlock> {
        if (stop.stop_requested()) return cancelled(path);
        auto picture = pictureBlock(path, conversion, document.photo, *saver.spool);
        done += fileBytes(path);
        if (!picture) return picture;
        saver.reports.push_back(picture->report);
        if (progress) progress(done);
        return picture;
    };
    for (const auto& path : document.pictures) {
        auto picture = take(path);
        if (!picture) return picture.error();
        saver.content.pictures.push_back(std::move(picture->block));
    }
    if (document.background) {
        auto background = take(*document.background);
        if (!background) return background.error();
        saver.content.background = std::move(background->block);
    }
    if (document.sound) {
        auto sound = soundBlock(*document.sound);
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
                           const glimmer::ProgressFn& progress, std::stop_token stop) {
    return writeAtomically(output, stop, [&](glimmer::ByteSink& sink) {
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
                           const glimmer::ProgressFn& progress, std::stop_token stop) {
    return writeAtomically(output, stop, [&](glimmer::ByteSink& sink) {
        return glimmer::writeSetupFile(sink, image, *setup.saver, setup.fileName, setup.title,
                                       progress);
    });
}

}  // namespace authoring
