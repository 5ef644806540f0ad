/*
 * Reads the running executable's own package into a LoadedPackage in a fixed order: trailer,
 * stored settings, slideshow, background, sound. loadSteps fills the caller's struct as it goes,
 * which lets loadSaverPackage return what was gathered before a failure along with the failing
 * Status. The background and sound steps read loaded.trailer, so it must be set before they run.
 */
#include "saver/loaded_package.h"

#include <filesystem>
#include <vector>

#include "common/block_types.h"
#include "saver/logic/sound_device.h"
#include "saver/setting_control.h"

namespace saver {
namespace {

glimmer::Status loadBackground(const glimmer::ByteSource& file, const OwnFile& own,
                               LoadedPackage& loaded) {
    const auto block = glimmer::locateBackground(own.header);
    if (!block) return block.error();
    // A successful lookup can still hold nothing: the package has no background, and loading goes
    // on.
    if (!*block) return {};
    auto texture = loadPictureBlock(
        file, **block, own.temporaryPath(L"SSBG", loaded.trailer->BackgroundExt), "background");
    if (!texture) return texture.error();
    loaded.background = std::move(*texture);
    return {};
}

glimmer::Status loadSound(const glimmer::ByteSource& file, const OwnFile& own,
                          LoadedPackage& loaded) {
    const glimmer::SaverTrailer& trailer = *loaded.trailer;
    // Only a played extension was ever written, by this saver or an earlier run.
    if (!glimmer::isPlayedSoundExtension(trailer.SoundExt)) return {};
    const std::filesystem::path path = own.temporaryPath(L"SSSND", trailer.SoundExt);
    if (!glimmer::soundIsPlayed(trailer)) {
        // Nothing is extracted, but the path is still taken over, so a file left there by an
        // earlier run is deleted with this object. The missing device marks the sound as not
        // played.
        loaded.sound = LoadedSound{ui::TemporaryFile(path), std::nullopt};
        return {};
    }
    const auto block = glimmer::locateSound(own.header);
    if (!block) return block.error();
    auto extracted = extractBlock(file, **block, path, "sound");
    if (!extracted) return extracted.error();
    loaded.sound = LoadedSound{std::move(*extracted), soundDeviceType(trailer.SoundExt)};
    return {};
}

// Stops at the first step that fails; the parts before it stay in `loaded`.
glimmer::Status loadSteps(ui::System& system, bool configOnly, LoadedPackage& loaded) {
    const std::filesystem::path path(system.executablePath());
    auto file = glimmer::FileSource::open(path);
    if (!file) return file.error();
    auto header = glimmer::readSaverHeader(**file);
    if (!header) return header.error();
    // Stored before the merge, so that the trailer is there even when reading the user's settings
    // fails. The merge changes this copy, not the one in the header.
    loaded.trailer = header->trailer;
    if (auto merged = mergeStoredSettings(*loaded.trailer); !merged) return merged;
    loaded.settingsMerged = true;
    // Returning here keeps configuration from reading pictures or extracting temporary files.
    if (configOnly) return {};

    OwnFile own{path, *header, system.temporaryDirectory()};
    // An empty directory leaves the background alone on the screen.
    auto images = glimmer::readSaverDirectory(**file, *header, glimmer::EmptyShow::Allowed);
    if (!images) return images.error();
    loaded.show.emplace();
    loaded.show->start(own, std::move(*images));
    // This is the merged value, so the user's setting takes precedence over the package's.
    loaded.show->state().setSeconds(loaded.trailer->Seconds);
    if (auto background = loadBackground(**file, own, loaded); !background) return background;
    return loadSound(**file, own, loaded);
}

}  // namespace

LoadedPackage loadSaverPackage(ui::System& system, bool configOnly) {
    LoadedPackage loaded;
    loaded.outcome = loadSteps(system, configOnly, loaded);
    return loaded;
}

}  // namespace saver
