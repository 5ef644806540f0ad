#include "authoring/extract.h"

#include <optional>
#include <tuple>

#include "authoring/extraction_names.h"
#include "authoring/package_texts.h"
#include "authoring/refusal.h"
#include "authoring/saver_ini.h"
#include "authoring/settings_text.h"
#include "common/package_kind.h"
#include "common/saver_package.h"
#include "common/setup_package.h"

namespace authoring {
namespace {

// The stored texts as the document's UTF-8, line breaks of the description as LF; a
// byte the code page lacks is refused with a hint at one that reads every byte.
glimmer::Status readTexts(const glimmer::SaverTrailer& t, CodePage page, SaverDocument& d) {
    for (auto [target, bytes, field] : {std::tuple{&d.title, &t.Title, "title"},
                                        {&d.description, &t.Description, "description"},
                                        {&d.url, &t.WebsiteUrl, "url"}}) {
        auto text = codePageToUtf8(*bytes, page);
        if (!text)
            return refusal(field, text.error().detail +
                                      (page == CodePage::Latin1 ? "" : " (try --codepage 28591)"));
        *target = std::move(*text);
    }
    std::string lf;
    for (std::size_t i = 0; i < d.description.size(); ++i)
        if (d.description.compare(i, 2, "\r\n") != 0) lf.push_back(d.description[i]);
    d.description = std::move(lf);
    return {};
}

// The name a block is written under; a note where its stored extension was not kept.
std::string blockName(std::string name, std::string_view storedExt, ExtractedKind kind,
                      std::vector<std::string>& notes) {
    if (extractedExtension(storedExt, kind) != storedExt)
        notes.push_back(name + ": the stored extension " + quotedValue(storedExt) + " names no " +
                        (kind == ExtractedKind::Sound ? "sound" : "picture") + " type");
    return name;
}

// The saver file to take apart: the file itself, or the saver inside an installer.
struct SaverInFile {
    std::optional<glimmer::SliceSource> slice;
    glimmer::Block block;
    std::vector<std::string> comments;
};

glimmer::Result<SaverInFile> findSaver(const glimmer::ByteSource& file, CodePage page,
                                       const std::string& name) {
    SaverInFile saver;
    saver.block = {0, file.size()};
    saver.comments.push_back("Taken apart by glimmerpack extract from " + name + ".");
    if (glimmer::packageKind(file) != glimmer::PackageKind::Installer) return saver;
    auto header = glimmer::readSetupHeader(file);
    if (!header) return refusal(name, "not a valid installer: " + header.error().message());
    auto block = glimmer::locateSaverFile(*header);
    if (!block) return refusal(name, "not a valid installer: " + block.error().message());
    saver.slice.emplace(file, *block);
    saver.block = *block;
    auto shown = [&](const std::string& bytes) {
        auto text = codePageToUtf8(bytes, page);
        return text ? quotedValue(*text) : "(not in " + std::string(codePageName(page)) + ")";
    };
    saver.comments.push_back("The installer installs it as " +
                             shown(header->trailer.SaverFileName) + ", titled " +
                             shown(header->trailer.SaverTitle) + ".");
    return saver;
}

}  // namespace

glimmer::Result<Extraction> planExtraction(const glimmer::ByteSource& file, CodePage page,
                                           const std::string& name) {
    auto found = findSaver(file, page, name);
    if (!found) return found.error();
    const glimmer::ByteSource& saver = found->slice ? *found->slice : file;
    auto index = glimmer::indexSaverFile(saver);
    if (!index)
        return refusal(
            name, (found->slice ? "the saver inside is not valid: " : "not a valid saver file: ") +
                      index.error().message());
    const glimmer::SaverTrailer& t = index->header.trailer;
    SaverIni ini;
    SaverDocument& d = ini.document;
    if (glimmer::Status s = readTexts(t, page, d); !s) return refusal(name, s.error().message());
    glimmer::SaverTrailerBytes trailer{};
    if (glimmer::Status s = saver.read(index->header.trailerOffset, trailer, "trailer"); !s)
        return refusal(name, s.error().message());
    d.reserved = glimmer::unknownFlagBits(trailer);
    forEachPlainSetting(d, t, [](auto& to, const auto& from) { to = from; });
    d.codePage = page;

    Extraction extraction;
    extraction.saver = found->block;
    auto add = [&](std::string fileName, glimmer::Block block) {
        extraction.files.push_back({fileName, block});
        return fileName;
    };
    ini.image = add(kBareSaverName, {0, index->directoryOffset});
    const std::size_t count = index->pictures.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& ext = index->entries[i].ImageExt;
        d.pictures.push_back(add(blockName(pictureFileName(i, count, ext), ext,
                                           ExtractedKind::Picture, extraction.notes),
                                 index->pictures[i]));
    }
    if (index->background)
        d.background = add(blockName(backgroundFileName(t.BackgroundExt), t.BackgroundExt,
                                     ExtractedKind::Picture, extraction.notes),
                           *index->background);
    if (index->sound)
        d.sound = add(blockName(soundFileName(t.SoundExt), t.SoundExt, ExtractedKind::Sound,
                                extraction.notes),
                      *index->sound);
    extraction.pictures = count;
    extraction.iniText = saverIniText(ini, found->comments);
    return extraction;
}

}  // namespace authoring
