// Studio's main window: the saver being edited, its pictures in a list and its settings
// in fields checked as they are typed, with the File menu around them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "authoring/edited_saver.h"
#include "studio/full_screen_test.h"
#include "studio/logic/picture_order.h"
#include "studio/live_preview.h"
#include "ui/background_job.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/color_swatch.h"
#include "ui/combo_box.h"
#include "ui/edit_box.h"
#include "ui/form.h"
#include "ui/image_box.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/media_player.h"
#include "ui/show_pane.h"
#include "ui/spin_edit.h"
#include "ui/status_bar.h"
#include "ui/thumbnail_maker.h"
#include "ui/timer.h"

class TStudioWindow : public ui::Form {
  public:
    explicit TStudioWindow(ui::Application& application);

    ui::Label lblPictures;
    ui::ListView lvPictures;
    ui::Button btnAdd;
    ui::Button btnRemove;
    ui::Button btnMoveUp;
    ui::Button btnMoveDown;
    ui::ShowPane pnPreview;
    ui::Button btnPlay;
    ui::Button btnNext;
    ui::Label lblTitle;
    ui::EditBox edTitle;
    ui::Label lblTitleFault;
    ui::Label lblDescription;
    ui::MemoBox mmDescription;
    ui::Label lblDescriptionFault;
    ui::Label lblUrl;
    ui::EditBox edUrl;
    ui::Label lblUrlFault;
    ui::Label lblSeconds;
    ui::SpinEdit seSeconds;
    ui::Label lblSecondsFault;
    ui::CheckBox cbStretch;
    ui::CheckBox cbKeepProportions;
    ui::CheckBox cbLoop;
    ui::CheckBox cbMute;
    ui::Label lblGradient;
    ui::ColorSwatch swGradientStart;
    ui::ColorSwatch swGradientStop;
    ui::Label lblBackground;
    ui::Button btnBackground;
    ui::Button btnBackgroundClear;
    ui::Label lblBackgroundName;
    ui::ImageBox imgBackground;
    ui::Label lblSound;
    ui::Button btnSound;
    ui::Button btnSoundClear;
    ui::Button btnSoundPlay;
    ui::Button btnSoundStop;
    ui::Label lblSoundName;
    ui::Label lblCodePage;
    ui::ComboBox cbxCodePage;
    ui::CheckBox cbFitPhotos;
    ui::EditBox edFitSize;
    ui::Label lblFitSizeFault;
    ui::CheckBox cbStripMetadata;
    ui::StatusBar sbStatus{true};

    void miNewClick(ui::Component& sender);
    void miOpenClick(ui::Component& sender);
    void miSaveClick(ui::Component& sender);
    void miSaveAsClick(ui::Component& sender);
    void miMakeInstallerClick(ui::Component& sender);
    void miTestFullScreenClick(ui::Component& sender);
    void miCancelClick(ui::Component& sender);
    void miExitClick(ui::Component& sender);
    void miRecentFileClick(std::size_t index);
    void btnAddClick(ui::Component& sender);
    void btnRemoveClick(ui::Component& sender);
    void btnMoveUpClick(ui::Component& sender);
    void btnMoveDownClick(ui::Component& sender);
    void btnPlayClick(ui::Component& sender);
    void btnNextClick(ui::Component& sender);
    void edTitleChange(ui::Component& sender);
    void mmDescriptionChange(ui::Component& sender);
    void edUrlChange(ui::Component& sender);
    void seSecondsChange(ui::Component& sender);
    void edFitSizeChange(ui::Component& sender);
    void cbStretchClick(ui::Component& sender);
    void cbKeepProportionsClick(ui::Component& sender);
    void cbLoopClick(ui::Component& sender);
    void cbFitPhotosClick(ui::Component& sender);
    void cbStripMetadataClick(ui::Component& sender);
    void cbMuteClick(ui::Component& sender);
    void swGradientStartClick(ui::Component& sender);
    void swGradientStopClick(ui::Component& sender);
    void btnBackgroundClick(ui::Component& sender);
    void btnBackgroundClearClick(ui::Component& sender);
    void btnSoundClick(ui::Component& sender);
    void btnSoundClearClick(ui::Component& sender);
    void btnSoundPlayClick(ui::Component& sender);
    void btnSoundStopClick(ui::Component& sender);
    void cbxCodePageChange(ui::Component& sender);
    void FormCloseQuery(ui::Component& sender, bool& canClose);
    void FormDpiChanged(ui::Component& sender);
    void thumbnailMakerReady(const std::filesystem::path& file, picture::Size box, ui::Dib thumbnail);
    void lvPicturesRowsDropped(ui::Component& sender, const ui::ListView::DropTarget& target);
    void FormDropFiles(ui::Component& sender, const std::vector<std::filesystem::path>& files);

    const authoring::EditedSaver& document() const { return document_; }
    const std::optional<std::filesystem::path>& file() const { return file_; }
    const studio::LivePreview& preview() const { return *preview_; }
    // Opens `file` in place of the document, asking first about unsaved changes; false
    // when the user kept the document or the file was refused.
    bool openFile(const std::filesystem::path& file);
    // Adds each file that the saver shows; one message names every file refused and why.
    void addPictureFiles(const std::vector<std::filesystem::path>& files);

  private:
    // Asks whether to save unsaved changes; false when the user chose Cancel or the
    // save did not happen.
    bool canDiscardDocument();
    // The bare saver.exe beside the program, which a new saver is appended to, and the
    // bare setup.exe that installers are appended to.
    std::filesystem::path bareImage() const;
    std::filesystem::path bareSetup() const;
    bool saveTo(const std::filesystem::path& file);
    // On the worker, as a save is.
    glimmer::Status makeInstaller(const std::filesystem::path& installer,
                                  const authoring::InstallerChoices& choices);
    // Runs a save, an installer or the reading of pictures on a worker while the window answers, its
    // editing off, its status bar showing the progress, and Cancel stopping the work.
    // The worker has what it reads of its own (a save a copy of the document); the
    // document is locked against edits until the work ends.
    glimmer::Status runWork(const std::string& doing,
                            const std::function<glimmer::Status(const authoring::SaveWatch&)>& work);
    // Every control and menu item on or off, but Cancel, which is on only while off.
    void setEditable(bool editable);
    bool saveAs();
    // Puts `file` at the top of the recent files, kept at once for the next start too.
    void rememberFile(const std::filesystem::path& file);
    void showRecentFiles();
    // Puts a new document in place and shows it in every field.
    void showDocument(authoring::EditedSaver document, std::optional<std::filesystem::path> file);
    void showPictures(const std::vector<std::size_t>& selection);
    // The list's images at the form's DPI, none made yet.
    void sizeThumbnails();
    // Each row's thumbnail where it is made, a request for it where not.
    void showThumbnails();
    // The background's thumbnail, asked for when the background changed.
    void showBackgroundThumbnail();
    picture::Size backgroundBox() const;
    void showState();
    void textChanged(authoring::TextSetting setting, const ui::Control& field);
    void switchChanged(authoring::Switch setting, const ui::CheckBox& box);
    void movePictures(int step);
    void reorderPictures(const std::optional<studio::Reordering>& reordering);
    // The colour dialog for one end of the gradient; the other end stays.
    void chooseGradient(ui::ColorSwatch& swatch);
    // One file from an open dialog, or nothing when it was cancelled.
    std::optional<std::filesystem::path> chooseFile(const ui::FileRequest& request);
    void showStatus(const glimmer::Status& changed);
    void reportRefusal(const std::string& message);

    authoring::EditedSaver document_;
    std::optional<std::filesystem::path> file_;
    std::vector<std::filesystem::path> recentFiles_;
    bool showing_ = false;  // fields are being filled from the document
    std::unique_ptr<FullScreenTest> fullScreenTest_;
    ui::BackgroundJob saveJob_;
    ui::Timer progressTimer_;
    ui::MediaPlayer mpSound;  // the sound as the saver plays it, for Play
    std::unique_ptr<studio::LivePreview> preview_;  // shows on pnPreview, made with it
    // Per file: its thumbnail, empty where it could not be made, none while it is made.
    std::map<std::filesystem::path, std::optional<ui::Dib>> thumbnails_;
    picture::Size thumbnailBox_;  // at the form's DPI
    // The background whose thumbnail imgBackground shows or waits for.
    std::optional<std::filesystem::path> backgroundThumbnail_;
    ui::ThumbnailMaker thumbnailMaker_;
};
