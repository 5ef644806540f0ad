// ReadGIF: the package and the user's settings come into the window.
#include "common/block_types.h"
#include "saver/handler_failure.h"
#include "saver/logic/sound_device.h"
#include "saver/setting_control.h"
#include "saver/ss_window.h"
#include "ui/registry.h"
#include "ui/text.h"

namespace saver {
namespace {

constexpr wchar_t kCorruptedMessage[] = L"The screen saver can not run. The file is corrupted.";

}  // namespace

bool TSSWindow::ReadGIF(bool ConfigOnly) {
    glimmer::Status loaded;
    const bool result = succeeded("ReadGIF", [&] {
        loaded = loadPackage(ConfigOnly);
        return loaded;
    });
    // Of all failures only a file without the marker has a message of its own.
    if (!loaded && loaded.error().kind == glimmer::ErrorKind::NotAPackage) {
        application().messageBox(kCorruptedMessage, application().title(), MB_OK | MB_ICONERROR);
        application().terminate();
    }
    return result;
}

// Stops at the first step that fails; what was applied before stays applied.
glimmer::Status TSSWindow::loadPackage(bool configOnly) {
    ui::System& system = application().system();
    const std::filesystem::path path(system.executablePath());
    auto file = glimmer::FileSource::open(path);
    if (!file) return file.error();
    auto header = glimmer::readSaverHeader(**file);
    if (!header) return header.error();
    LoadedTrailer = header->trailer;
    if (auto merged = mergeStoredSettings(); !merged) return merged;
    showSettings();
    application().setTitle(ui::widenAnsi(LoadedTrailer.Title));
    setCaption(ui::widenAnsi(LoadedTrailer.Title));
    btnWebsite.setVisible(!LoadedTrailer.WebsiteUrl.empty());
    if (configOnly) return {};

    setColor(LoadedTrailer.GradientColorStart);
    forEachScreen([this](ui::Background& background, ui::ImageControl& picture) {
        background.setGradientColors(ui::resolveColor(LoadedTrailer.GradientColorStart),
                                     ui::resolveColor(LoadedTrailer.GradientColorStop));
        picture.setStretch(LoadedTrailer.Stretch);
    });
    OwnFile own{path, *header, system.temporaryDirectory()};
    // An empty directory leaves the background alone on the screen.
    std::vector<glimmer::ImageEntry> images;
    if (LoadedTrailer.ImageCount != 0) {
        auto directory = glimmer::readSaverDirectory(**file, *header);
        if (!directory) return directory.error();
        images = std::move(*directory);
    }
    Slides.start(own, std::move(images));
    if (auto loaded = loadBackground(**file, own); !loaded) return loaded;
    return startSound(**file, own);
}

std::wstring TSSWindow::settingsKey() const {
    return ui::widenAnsi(settingsKeyPath(LoadedTrailer.Title));
}

// A value of another type than REG_DWORD fails loading here.
glimmer::Status TSSWindow::mergeStoredSettings() {
    ui::Registry registry;
    if (!registry.openKey(settingsKey(), false)) return {};  // nothing stored yet
    for (const Setting& setting : kSettings) {
        const std::wstring name = ui::widenAnsi(setting.valueName);
        if (!registry.valueExists(name)) continue;
        auto value = registry.readInteger(name);
        if (!value) return value.error();
        applyStoredSetting(LoadedTrailer, setting, *value);
    }
    return {};
}

// The timer takes the unclamped seconds, the panel shows them clamped.
void TSSWindow::showSettings() {
    for (const Setting& setting : kSettings)
        showSetting(*this, setting, settingValue(LoadedTrailer, setting));
    Slides.state().setSeconds(LoadedTrailer.Seconds);
    Timer.setInterval(Slides.state().interval());
}

glimmer::Status TSSWindow::loadBackground(const glimmer::ByteSource& file, const OwnFile& own) {
    const auto block = glimmer::locateBackground(own.header);
    if (!block) return block.error();
    if (!*block) return {};
    auto texture = loadPictureBlock(
        file, **block, own.temporaryPath(L"SSBG", LoadedTrailer.BackgroundExt), "background");
    if (!texture) return texture.error();
    forEachScreen(
        [&](ui::Background& background, ui::ImageControl&) { background.setTexture(*texture); });
    return {};
}

// The player's own failures leave the slideshow without sound and loading successful.
glimmer::Status TSSWindow::startSound(const glimmer::ByteSource& file, const OwnFile& own) {
    // Only a played extension was ever written, by this saver or an earlier run.
    if (!glimmer::isPlayedSoundExtension(LoadedTrailer.SoundExt)) return {};
    const std::filesystem::path path = own.temporaryPath(L"SSSND", LoadedTrailer.SoundExt);
    if (!glimmer::soundIsPlayed(LoadedTrailer)) {
        SoundFile = ui::TemporaryFile(path);
        return {};
    }
    const auto block = glimmer::locateSound(own.header);
    if (!block) return block.error();
    auto extracted = extractBlock(file, **block, path, "sound");
    if (!extracted) return extracted.error();
    SoundFile = std::move(*extracted);
    const auto device = soundDeviceType(LoadedTrailer.SoundExt);
    MPlay.setFileName(SoundFile.path());
    if (MPlay.open(ui::widenAnsi(*device)) && MPlay.play() && LoadedTrailer.Loop)
        MPlay.setNotify(true);
    return {};
}

}  // namespace saver
