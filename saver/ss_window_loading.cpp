// ReadGIF: the package and the user's settings come into the window.
#include "common/block_types.h"
#include "saver/logic/sound_device.h"
#include "saver/ss_window.h"
#include "ui/registry.h"
#include "ui/text.h"

namespace saver {
namespace {

constexpr wchar_t kCorruptedMessage[] = L"The screen saver can not run. The file is corrupted.";

}  // namespace

bool TSSWindow::ReadGIF(bool ConfigOnly) {
    bool result = true;
    bool corrupted = false;
    ui::System& system = application().system();
    try {
        const auto file = OpenOwnFile(system.executablePath());
        auto read = glimmer::readSaverHeader(*file);
        corrupted = !read && read.error().kind == glimmer::ErrorKind::NotAPackage;
        const glimmer::SaverHeader header = Take(std::move(read));
        LoadedTrailer = header.trailer;
        mergeStoredSettings();
        showSettings();
        application().setTitle(ui::WidenAnsi(LoadedTrailer.Title));
        setCaption(ui::WidenAnsi(LoadedTrailer.Title));
        btnWebsite.setVisible(!LoadedTrailer.WebsiteUrl.empty());
        if (!ConfigOnly) {
            setColor(LoadedTrailer.GradientColorStart);
            Bg->setGradientColors(ui::ResolveColor(LoadedTrailer.GradientColorStart),
                                  ui::ResolveColor(LoadedTrailer.GradientColorStop));
            Picture->setStretch(LoadedTrailer.Stretch);
            TempFolder = system.temporaryDirectory();
            // An empty directory leaves the background alone on the screen.
            Images = LoadedTrailer.ImageCount == 0
                         ? std::vector<glimmer::ImageEntry>{}
                         : Take(glimmer::readSaverDirectory(*file, header));
            CurrentImage = 0;
            loadBackground(*file, header);
            startSound(*file, header);
        }
    } catch (const std::exception&) {
        result = false;
    }
    if (corrupted) {
        application().messageBox(kCorruptedMessage, application().title(), MB_OK | MB_ICONERROR);
        application().terminate();
    }
    return result;
}

std::wstring TSSWindow::settingsKey() const {
    return ui::WidenAnsi(settingsKeyPath(LoadedTrailer.Title));
}

std::filesystem::path TSSWindow::temporaryPath(const wchar_t* base, const std::string& ext) const {
    return std::filesystem::path(TempFolder + base + ui::WidenAnsi(ext));
}

// A value of another type than REG_DWORD fails loading here.
void TSSWindow::mergeStoredSettings() {
    ui::Registry registry;
    if (!registry.openKey(settingsKey(), false)) return;
    for (const Setting& setting : kSettings) {
        const std::wstring name = ui::WidenAnsi(setting.valueName);
        if (registry.valueExists(name))
            applyStoredSetting(LoadedTrailer, setting, Take(registry.readInteger(name)));
    }
}

// The timer takes the unclamped seconds, the panel shows them clamped.
void TSSWindow::showSettings() {
    const auto controls = settingControls();
    for (std::size_t i = 0; i < kSettings.size(); ++i)
        ShowSetting(controls[i], settingValue(LoadedTrailer, kSettings[i]));
    Timer.setInterval(timerIntervalMs(LoadedTrailer.Seconds));
}

void TSSWindow::loadBackground(const glimmer::ByteSource& file,
                               const glimmer::SaverHeader& header) {
    const auto block = Take(glimmer::locateBackground(header));
    if (!block) return;
    Bg->setTexture(LoadPictureBlock(
        file, *block, temporaryPath(L"SSBG", LoadedTrailer.BackgroundExt), "background"));
}

// The player's own failures leave the slideshow without sound and loading successful.
void TSSWindow::startSound(const glimmer::ByteSource& file, const glimmer::SaverHeader& header) {
    // Only a played extension was ever written, by this saver or an earlier run.
    if (!glimmer::isPlayedSoundExtension(LoadedTrailer.SoundExt)) return;
    const std::filesystem::path path = temporaryPath(L"SSSND", LoadedTrailer.SoundExt);
    if (!glimmer::soundIsPlayed(LoadedTrailer)) {
        SoundFile = ui::TemporaryFile(path);
        return;
    }
    SoundFile = ExtractBlock(file, *Take(glimmer::locateSound(header)), path, "sound");
    const auto device = soundDeviceType(LoadedTrailer.SoundExt);
    MPlay.setFileName(SoundFile.path());
    if (MPlay.open(ui::WidenAnsi(*device)) && MPlay.play() && LoadedTrailer.Loop)
        MPlay.setNotify(true);
}

}  // namespace saver
