// One saver file as its author edits it: pictures in show order with what is known of
// each, the background, the sound and every setting, and whether anything changed since
// it was last opened or saved. Opening takes a saver (or the saver inside an installer)
// apart into a work folder of its own; saving composes it again, so a file that is
// opened and saved holds what it held.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/documents.h"
#include "authoring/input_description.h"
#include "authoring/work_folder.h"
#include "common/result.h"

namespace authoring {

struct EditedPicture {
    std::filesystem::path file;
    std::string name;  // UTF-8, the file's name
    // Told by its bytes; none for a picture of an opened saver that cannot be read.
    std::optional<InputDescription> input;
    std::uint64_t bytes = 0;
};

// The settings that are on or off.
enum class Switch { Stretch, KeepProportions, Loop, Mute, FitPhotos, StripMetadata };

// The settings typed as text, each with the format's limit. The fit size is the box
// photos are fitted into, "W x H".
enum class TextSetting { Title, Description, Url, Seconds, FitSize };

// Why `text` cannot be saved as `setting` in `page`, as a sentence that names the field;
// nothing when it can. The description's line breaks count as CR LF, two bytes each.
std::optional<std::string> settingFault(TextSetting setting, std::string_view text, CodePage page);

// A file the author chose, checked to be a picture the saver shows or one it is
// converted for.
glimmer::Result<EditedPicture> pictureFromFile(const std::filesystem::path& file);

// What an installer is made with besides its saver: the file name it installs the saver
// under and the title it shows, both UTF-8.
struct InstallerChoices {
    std::string fileName;
    std::string title;
};

// How a save is watched from elsewhere: told the share done, from 0 to 1, as it goes,
// and stopped on request, when it ends with a Cancelled error, the target left as it was
// and nothing of the work left behind.
struct SaveWatch {
    std::stop_token stop;
    std::function<void(double share)> progress;
};

// The box photos are fitted into when a new saver fits them: a 4K screen.
inline constexpr picture::Size kStudioFitSize{3840, 2160};

// A fit size as typed: "3840 x 2160", "3840x2160"; none for anything else.
std::optional<picture::Size> typedFitSize(std::string_view text);

class EditedSaver {
  public:
    // A new saver: no pictures, default settings; photos fitted into kStudioFitSize and
    // stripped of location and personal data.
    EditedSaver();
    // Reads `file`, a saver or an installer, into a work folder made in `workParent`.
    static glimmer::Result<EditedSaver> open(const std::filesystem::path& file,
                                             const std::filesystem::path& workParent);

    // The saver as compose takes it.
    SaverDocument document() const;
    const std::vector<EditedPicture>& pictures() const { return pictures_; }
    // The bare saver image it was opened with; none for a new saver.
    const std::optional<std::filesystem::path>& image() const { return image_; }
    bool modified() const { return modified_; }

    // A picture the saver would not show is refused and nothing changes.
    glimmer::Status addPicture(const std::filesystem::path& file);
    // A picture already checked by pictureFromFile.
    void addPicture(EditedPicture picture);
    void removePicture(std::size_t index);
    // Puts the pictures in `order`, which lists each one's present place once; false,
    // and nothing changes, for anything else.
    bool reorderPictures(const std::vector<std::size_t>& order);

    // The texts are kept as typed even when at fault, so that nothing typed is lost;
    // such a saver is refused when saved.
    void setText(TextSetting setting, const std::string& text);
    std::string text(TextSetting setting) const;
    // Fitting photos fits them into the fit size, kStudioFitSize at first.
    void setSwitch(Switch setting, bool on);
    bool switchOn(Switch setting) const;
    void setGradient(std::uint32_t start, std::uint32_t stop);
    void setCodePage(CodePage page) { change(settings_.codePage, page); }
    glimmer::Status setBackground(std::optional<std::filesystem::path> file);
    glimmer::Status setSound(std::optional<std::filesystem::path> file);

    // The size of the saver file as save() writes it with an image of `imageSize` bytes,
    // pictures that are converted counted at their files' size; refused while there are
    // no pictures or the file would pass the format's limits.
    glimmer::Result<std::uint64_t> savedSize(std::uint64_t imageSize) const;

    // Every fault of the settings, one sentence each; the saver can be saved when none.
    std::vector<std::string> faults() const;

    // Composes the saver into `target` (through a temporary file: an earlier file stays
    // until the new one is complete), with the image it was opened with or else
    // `bareImage`. No longer modified once written.
    glimmer::Status save(const std::filesystem::path& target,
                         const std::filesystem::path& bareImage, const SaveWatch& watch = {});

    // Writes the saver as it is now to `target`, as save() does, but the document stays as
    // it was, saved or not: a copy to try out.
    glimmer::Status writeCopy(const std::filesystem::path& target,
                              const std::filesystem::path& bareImage,
                              const SaveWatch& watch = {}) const;

    // Composes the saver as it is now into a work folder made in `workParent`, then the
    // installer that carries it into `target` (through a temporary file, like save()).
    // The document stays as it was, saved or not.
    glimmer::Status makeInstaller(const std::filesystem::path& target,
                                  const InstallerChoices& choices,
                                  const std::filesystem::path& bareSaver,
                                  const std::filesystem::path& bareSetup,
                                  const std::filesystem::path& workParent,
                                  const SaveWatch& watch = {}) const;

  private:
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        modified_ = true;
    }

    SaverDocument settings_;  // its pictures are those of pictures_
    std::string secondsText_ = std::to_string(kDefaultSeconds);
    std::string fitSizeText_;
    std::vector<EditedPicture> pictures_;
    std::optional<std::filesystem::path> image_;
    std::shared_ptr<WorkFolder> work_;  // holds the files of an opened saver
    bool modified_ = false;
};

}  // namespace authoring
