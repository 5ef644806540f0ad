#include "authoring/edited_saver.h"

#include "authoring/compose.h"
#include "authoring/extract.h"
#include "authoring/extraction_folder.h"
#include "authoring/fit_size.h"
#include "authoring/package_texts.h"
#include "authoring/picture_head.h"
#include "authoring/refusal.h"
#include "authoring/save_share.h"
#include "authoring/saver_ini.h"
#include "authoring/setting_values.h"
#include "authoring/utf8_path.h"
#include "common/ascii.h"
#include "common/byte_source.h"
#include "common/saver_package.h"
#include "common/saver_trailer.h"

namespace authoring {
namespace {

// A picture of an opened saver is kept whatever its bytes are, so that nothing of the
// file is lost; one that cannot be read shows as such.
EditedPicture storedPicture(const std::filesystem::path& file) {
    if (auto picture = pictureFromFile(file)) return std::move(*picture);
    std::error_code ignored;
    const auto size = std::filesystem::file_size(file, ignored);
    return {file, utf8FromPath(file.filename()), std::nullopt,
            size == static_cast<std::uintmax_t>(-1) ? 0 : size};
}

// The progress of one part of a save, from `from` to `to` of the whole.
std::function<void(double)> sharePart(const SaveWatch& watch, double from, double to) {
    if (!watch.progress) return {};
    return [=, report = watch.progress](double share) { report(from + share * (to - from)); };
}

// The bytes prepare converts of each picture, then of the background, as it takes them.
std::vector<std::uint64_t> convertedInOrder(const std::vector<EditedPicture>& pictures,
                                            const std::optional<std::filesystem::path>& background,
                                            const PhotoOptions& photo) {
    std::vector<std::uint64_t> converted;
    auto add = [&](const EditedPicture& picture) {
        converted.push_back(picture.input ? convertedBytes(*picture.input, picture.bytes, photo) : 0);
    };
    for (const auto& picture : pictures) add(picture);
    if (background) add(storedPicture(*background));
    return converted;
}

constexpr TextSetting kTextSettings[] = {TextSetting::Title, TextSetting::Description,
                                         TextSetting::Url, TextSetting::Seconds,
                                         TextSetting::FitSize};

std::string fitSizeText(picture::Size size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

}  // namespace

std::optional<picture::Size> typedFitSize(std::string_view text) {
    std::string squeezed(text);
    std::erase(squeezed, ' ');
    return parseFitBox(squeezed);
}

std::optional<std::string> settingFault(TextSetting setting, std::string_view text, CodePage page) {
    auto fault = [](const glimmer::Result<std::string>& r) -> std::optional<std::string> {
        if (r) return std::nullopt;
        return r.error().message();
    };
    switch (setting) {
    case TextSetting::Title: {
        auto bytes = fieldText(text, "title", glimmer::kTitleWidth, page);
        if (bytes && bytes->empty()) return "title: must not be empty";
        return fault(bytes);
    }
    case TextSetting::Description: {
        auto bytes = fieldText(lfToCrLf(text), "description", glimmer::kDescriptionWidth, page);
        if (!bytes) return fault(bytes);
        if (auto control = descriptionFault(*bytes)) return "description: " + *control;
        return std::nullopt;
    }
    case TextSetting::Url:
        return fault(fieldText(text, "website", glimmer::kWebsiteUrlWidth - 1, page));
    case TextSetting::Seconds:
        if (auto seconds = parseWholeNumber(text); seconds && secondsInRange(*seconds))
            return std::nullopt;
        return "seconds: " + secondsRange();
    case TextSetting::FitSize:
        if (typedFitSize(text)) return std::nullopt;
        return "fit size: width x height, each from 1 to 65500";
    }
    return std::nullopt;
}

glimmer::Result<EditedPicture> pictureFromFile(const std::filesystem::path& file) {
    const std::string name = utf8FromPath(file.filename());
    auto head = readPictureHead(file, name);
    if (!head) return head.error();
    auto input = describeHead(*head);
    if (!input) {
        auto whole = describeWhole(*head);
        if (!whole) return whole.error();
        input = *whole;
    }
    return EditedPicture{file, name, *input, head->size()};
}

EditedSaver::EditedSaver() : fitSizeText_(fitSizeText(kStudioFitSize)) {
    settings_.photo = {kStudioFitSize, true};
}

void EditedSaver::setSwitch(Switch setting, bool on) {
    switch (setting) {
    case Switch::Stretch: change(settings_.stretch, on); break;
    case Switch::KeepProportions: change(settings_.keepProportions, on); break;
    case Switch::Loop: change(settings_.loop, on); break;
    case Switch::Mute: change(settings_.mute, on); break;
    case Switch::FitPhotos:
        change(settings_.photo.fit,
               on ? std::optional(typedFitSize(fitSizeText_).value_or(kStudioFitSize)) : std::nullopt);
        break;
    case Switch::StripMetadata: change(settings_.photo.stripMetadata, on); break;
    }
}

bool EditedSaver::switchOn(Switch setting) const {
    switch (setting) {
    case Switch::Stretch: return settings_.stretch;
    case Switch::KeepProportions: return settings_.keepProportions;
    case Switch::Loop: return settings_.loop;
    case Switch::Mute: return settings_.mute;
    case Switch::FitPhotos: return settings_.photo.fit.has_value();
    case Switch::StripMetadata: return settings_.photo.stripMetadata;
    }
    return false;
}

glimmer::Result<EditedSaver> EditedSaver::open(const std::filesystem::path& file,
                                               const std::filesystem::path& workParent) {
    const std::string name = utf8FromPath(file.filename());
    auto source = glimmer::FileSource::open(file);
    if (!source) return refusal(name, "cannot read this file");
    auto extraction = planExtraction(**source, CodePage::Windows1252, name);
    if (!extraction) return extraction.error();
    auto work = WorkFolder::create(workParent);
    if (!work) return work.error();
    if (glimmer::Status s =
            writeExtraction(**source, *extraction, (*work)->path(), EarlierFiles::Refuse);
        !s)
        return s.error();
    auto ini = readSaverIni((*work)->path() / kSaverIniName);
    if (!ini) return ini.error();

    EditedSaver saver;
    saver.work_ = std::move(*work);
    saver.image_ = ini->image;
    saver.settings_ = std::move(ini->document);
    saver.secondsText_ = std::to_string(saver.settings_.seconds);
    for (const auto& picture : saver.settings_.pictures)
        saver.pictures_.push_back(storedPicture(picture));
    saver.settings_.pictures.clear();
    return saver;
}

SaverDocument EditedSaver::document() const {
    SaverDocument document = settings_;
    for (const auto& picture : pictures_) document.pictures.push_back(picture.file);
    return document;
}

glimmer::Status EditedSaver::addPicture(const std::filesystem::path& file) {
    auto picture = pictureFromFile(file);
    if (!picture) return picture.error();
    addPicture(std::move(*picture));
    return {};
}

void EditedSaver::addPicture(EditedPicture picture) {
    pictures_.push_back(std::move(picture));
    modified_ = true;
}

void EditedSaver::removePicture(std::size_t index) {
    if (index >= pictures_.size()) return;
    pictures_.erase(pictures_.begin() + static_cast<std::ptrdiff_t>(index));
    modified_ = true;
}

bool EditedSaver::reorderPictures(const std::vector<std::size_t>& order) {
    if (order.size() != pictures_.size()) return false;
    std::vector<bool> taken(order.size());
    for (std::size_t place : order) {
        if (place >= order.size() || taken[place]) return false;
        taken[place] = true;
    }
    std::vector<EditedPicture> reordered;
    reordered.reserve(order.size());
    for (std::size_t place : order) reordered.push_back(pictures_[place]);
    pictures_ = std::move(reordered);
    modified_ = true;
    return true;
}

void EditedSaver::setText(TextSetting setting, const std::string& text) {
    switch (setting) {
    case TextSetting::Title: change(settings_.title, text); break;
    case TextSetting::Description: change(settings_.description, text); break;
    case TextSetting::Url: change(settings_.url, text); break;
    case TextSetting::Seconds:
        change(secondsText_, text);
        if (auto seconds = parseWholeNumber(text); seconds && secondsInRange(*seconds))
            settings_.seconds = *seconds;
        break;
    case TextSetting::FitSize:
        change(fitSizeText_, text);
        if (auto size = typedFitSize(text); size && settings_.photo.fit) settings_.photo.fit = *size;
        break;
    }
}

std::string EditedSaver::text(TextSetting setting) const {
    switch (setting) {
    case TextSetting::Title: return settings_.title;
    case TextSetting::Description: return settings_.description;
    case TextSetting::Url: return settings_.url;
    case TextSetting::Seconds: return secondsText_;
    case TextSetting::FitSize: return fitSizeText_;
    }
    return {};
}

void EditedSaver::setGradient(std::uint32_t start, std::uint32_t stop) {
    change(settings_.gradientStart, start);
    change(settings_.gradientStop, stop);
}

glimmer::Status EditedSaver::setBackground(std::optional<std::filesystem::path> file) {
    if (file)
        if (auto picture = pictureFromFile(*file); !picture) return picture.error();
    change(settings_.background, file);
    return {};
}

glimmer::Status EditedSaver::setSound(std::optional<std::filesystem::path> file) {
    if (file) {
        if (auto ext = soundExtension(*file); !ext) return ext.error();
        std::error_code error;
        const auto size = std::filesystem::file_size(*file, error);
        if (error) return refusal(utf8FromPath(file->filename()), "cannot read this file");
        if (size == 0) return refusal(utf8FromPath(file->filename()), "empty file");
    }
    change(settings_.sound, file);
    return {};
}

glimmer::Result<std::uint64_t> EditedSaver::savedSize(std::uint64_t imageSize) const {
    // Only the blocks' sizes and extensions shape the layout; nothing is opened.
    auto sized = [](const std::filesystem::path& file, std::uint64_t bytes) {
        return glimmer::BlockInput{glimmer::asciiLower(utf8FromPath(file.extension())), bytes, {}};
    };
    auto sizeOf = [](const std::filesystem::path& file) -> std::uint64_t {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        return error ? 0 : size;
    };
    glimmer::SaverContent content;
    for (const auto& picture : pictures_) content.pictures.push_back(sized(picture.file, picture.bytes));
    if (settings_.background)
        content.background = sized(*settings_.background, sizeOf(*settings_.background));
    if (settings_.sound) content.sound = sized(*settings_.sound, sizeOf(*settings_.sound));
    auto layout = glimmer::planSaverLayout(imageSize, content);
    if (!layout) return layout.error();
    return layout->fileSize;
}

std::vector<std::string> EditedSaver::faults() const {
    std::vector<std::string> faults;
    for (auto setting : kTextSettings)
        if (auto fault = settingFault(setting, text(setting), settings_.codePage))
            faults.push_back(*fault);
    if (pictures_.empty()) faults.push_back("pictures: a saver shows at least one");
    return faults;
}

glimmer::Status EditedSaver::save(const std::filesystem::path& target,
                                  const std::filesystem::path& bareImage, const SaveWatch& watch) {
    if (glimmer::Status s = writeCopy(target, bareImage, watch); !s) return s;
    modified_ = false;
    return {};
}

glimmer::Status EditedSaver::makeInstaller(const std::filesystem::path& target,
                                           const InstallerChoices& choices,
                                           const std::filesystem::path& bareSaver,
                                           const std::filesystem::path& bareSetup,
                                           const std::filesystem::path& workParent,
                                           const SaveWatch& watch) const {
    if (choices.title.empty()) return refusal("installer title", "must not be empty");
    auto work = WorkFolder::create(workParent);
    if (!work) return work.error();
    const std::filesystem::path saver = (*work)->path() / "saver.scr";
    // The saver is written twice, once on its own and once inside the installer.
    if (glimmer::Status s = writeCopy(saver, bareSaver, {watch.stop, sharePart(watch, 0, 0.5)}); !s)
        return s;
    auto prepared = prepareSetup({saver, choices.fileName, choices.title, settings_.codePage});
    if (!prepared) return prepared.error();
    auto image = glimmer::FileSource::open(bareSetup);
    if (!image) return refusal(utf8FromPath(bareSetup), "cannot read the bare installer image");
    const auto total = static_cast<double>(setupFileSize(*prepared, (*image)->size()));
    const auto report = sharePart(watch, 0.5, 1);
    return writeSetup(
        *prepared, **image, target,
        [&](std::uint64_t done) {
            if (report) report(static_cast<double>(done) / total);
        },
        watch.stop);
}

glimmer::Status EditedSaver::writeCopy(const std::filesystem::path& target,
                                       const std::filesystem::path& bareImage,
                                       const SaveWatch& watch) const {
    if (auto all = faults(); !all.empty()) return refusal("", all.front());
    const std::filesystem::path imagePath = image_ ? *image_ : bareImage;
    auto image = glimmer::FileSource::open(imagePath);
    if (!image) return refusal(utf8FromPath(imagePath), "cannot read the bare saver image");
    const SaverDocument saver = document();
    const auto estimate = savedSize((*image)->size());
    const SaveShare share(convertedInOrder(pictures_, settings_.background, settings_.photo),
                          estimate ? *estimate : 0);
    auto report = [&](double done) {
        if (watch.progress) watch.progress(done);
    };
    std::size_t taken = 0;
    // Converted pictures wait beside the target, on its disk.
    auto prepared = prepareSaver(
        saver, target.parent_path(), [&](std::uint64_t) { report(share.prepared(++taken)); },
        watch.stop);
    if (!prepared) return prepared.error();
    const auto size = saverFileSize(*prepared, (*image)->size());
    const std::uint64_t total = size ? *size : 0;
    return writeSaver(
        *prepared, **image, target, [&](std::uint64_t done) { report(share.written(done, total)); },
        watch.stop);
}

}  // namespace authoring
