#include "studio/studio_window.h"

#include <atomic>

#include "authoring/text_encoding.h"
#include "authoring/utf8_path.h"
#include "authoring/package_texts.h"
#include "common/seconds_range.h"
#include "picture/thumbnail_plan.h"
#include "saver/logic/sound_device.h"
#include "studio/logic/document_texts.h"
#include "studio/logic/dropped_pictures.h"
#include "studio/make_installer_dialog.h"
#include "studio/logic/recent_files.h"
#include "studio/recent_file_store.h"
#include "studio/shown_picture.h"
#include "ui/text.h"

namespace {

constexpr COLORREF kFaultColor = RGB(192, 0, 0);

ui::FormDesign design() {
    return {.name = "StudioWindow",
            .caption = ui::widenUtf8(studio::kProgramName),
            .clientWidth = 700,
            .clientHeight = 644,
            .border = ui::BorderStyle::Sizeable,
            .position = ui::FormPosition::ScreenCenter,
            .designedIsMinimum = true};  // every control stays usable
}

// The settings keep to the right edge as the window grows; the list and the preview take
// the room, the preview all of its height.
constexpr ui::Anchors kRightEdge{.left = false, .right = true};
constexpr ui::Anchors kBottomEdge{.top = false, .bottom = true};

ui::ControlProps faultProps() {
    ui::FontStyle font;
    font.color = kFaultColor;
    return {.font = font, .wordWrap = true, .anchors = kRightEdge};
}

ui::ControlProps right(int tabOrder = -1) { return {.tabOrder = tabOrder, .anchors = kRightEdge}; }
ui::ControlProps bottom(int tabOrder) { return {.tabOrder = tabOrder, .anchors = kBottomEdge}; }
// A setting whose caption alone says too little to a screen reader.
ui::ControlProps named(int tabOrder, std::wstring name) {
    return {.tabOrder = tabOrder, .anchors = kRightEdge, .accessibleName = std::move(name)};
}

std::string utf8Text(const ui::Control& field) { return ui::narrowUtf8(field.text()); }

// Edit boxes break lines with CR LF; the document keeps plain LF.
std::string withoutCr(std::string text) {
    std::erase(text, '\r');
    return text;
}

const ui::FileRequest kOpenRequest{
    .caption = L"Open",
    .kinds = {{L"Savers and installers (*.scr, *.exe)", L"*.scr;*.exe"},
              {L"All files", L"*.*"}}};
const ui::FileRequest kSaveRequest{.caption = L"Save As",
                                   .kinds = {{L"Screen savers (*.scr)", L"*.scr"}},
                                   .defaultExtension = L"scr"};
const ui::FileRequest kPicturesRequest{
    .caption = L"Add Pictures",
    .kinds = {{L"Pictures (*.jpg, *.png, *.webp, *.heic, *.gif, *.bmp, *.ico, *.wmf, *.emf)",
               L"*.jpg;*.jpeg;*.png;*.webp;*.heic;*.heif;*.gif;*.bmp;*.ico;*.wmf;*.emf"},
              {L"All files", L"*.*"}}};

const ui::FileRequest kBackgroundRequest{.caption = L"Background Picture",
                                         .kinds = kPicturesRequest.kinds};
const ui::FileRequest kSoundRequest{
    .caption = L"Sound",
    .kinds = {{L"Sounds (*.wav, *.mid, *.mp3)", L"*.wav;*.mid;*.mp3"}, {L"All files", L"*.*"}}};

// In the order of the code-page list.
constexpr authoring::CodePage kCodePages[] = {authoring::CodePage::Windows1252,
                                              authoring::CodePage::Latin1,
                                              authoring::CodePage::Ascii};

std::vector<std::wstring> codePageNames() {
    std::vector<std::wstring> names;
    for (auto page : kCodePages) names.push_back(ui::widenUtf8(authoring::codePageName(page)));
    return names;
}

// What stands beside a background or sound: its file's name, or that there is none.
std::wstring fileNameText(const std::optional<std::filesystem::path>& file) {
    return file ? file->filename().wstring() : L"None";
}

ui::FileRequest ownedBy(ui::FileRequest request, HWND owner) {
    request.owner = owner;
    return request;
}

}  // namespace

TStudioWindow::TStudioWindow(ui::Application& application)
    : Form(application, design()),
      lvPictures({{L"Name", 150, false, true}, {L"Type", 84}, {L"Pixels", 72}, {L"Size", 64, true}}),
      seSeconds(glimmer::kMinSeconds, glimmer::kMaxSeconds),
      cbxCodePage(codePageNames()),
      thumbnailMaker_(studio::makeThumbnail) {
    cbxCodePage.OnChange = ui::bind(this, &TStudioWindow::cbxCodePageChange);
    lvPictures.OnDeleteKey = ui::bind(this, &TStudioWindow::btnRemoveClick);
    thumbnailMaker_.OnReady = [this](const std::filesystem::path& file, picture::Size box,
                                     ui::Dib thumbnail) {
        thumbnailMakerReady(file, box, std::move(thumbnail));
    };
    lvPictures.OnRowsDropped = [this](ui::Component& sender, const ui::ListView::DropTarget& target) {
        lvPicturesRowsDropped(sender, target);
    };
    OnCloseQuery = [this](ui::Component& sender, bool& canClose) { FormCloseQuery(sender, canClose); };
    OnDpiChanged = ui::bind(this, &TStudioWindow::FormDpiChanged);
    OnDropFiles = [this](ui::Component& sender, const std::vector<std::filesystem::path>& files) {
        FormDropFiles(sender, files);
    };
    edTitle.OnChange = ui::bind(this, &TStudioWindow::edTitleChange);
    mmDescription.OnChange = ui::bind(this, &TStudioWindow::mmDescriptionChange);
    edUrl.OnChange = ui::bind(this, &TStudioWindow::edUrlChange);
    seSeconds.OnChange = ui::bind(this, &TStudioWindow::seSecondsChange);
    edFitSize.OnChange = ui::bind(this, &TStudioWindow::edFitSizeChange);
    using ui::bind;
    using W = TStudioWindow;
    create(
        {
            // The pictures and the preview on the left, the settings on the right; each
            // column in tab order from the top.
            {lblPictures, "lblPictures", nullptr, {8, 8, 120, 13}, L"P&ictures:", {}, {}},
            {lvPictures, "lvPictures", nullptr, {8, 24, 400, 262}, L"",
             {.tabOrder = 0, .anchors = {.right = true}}, {}},
            {btnAdd, "btnAdd", nullptr, {8, 292, 80, 25}, L"&Add...", {.tabOrder = 1},
             bind(this, &W::btnAddClick)},
            {btnRemove, "btnRemove", nullptr, {94, 292, 80, 25}, L"Remo&ve", {.tabOrder = 2},
             bind(this, &W::btnRemoveClick)},
            {btnMoveUp, "btnMoveUp", nullptr, {180, 292, 80, 25}, L"Move &up", {.tabOrder = 3},
             bind(this, &W::btnMoveUpClick)},
            {btnMoveDown, "btnMoveDown", nullptr, {266, 292, 80, 25}, L"Move &down",
             {.tabOrder = 4}, bind(this, &W::btnMoveDownClick)},
            // The preview takes the room of a larger window.
            {pnPreview, "pnPreview", nullptr, {8, 324, 400, 257}, L"",
             {.anchors = {.right = true, .bottom = true}, .accessibleName = L"Preview"}, {}},
            // No mnemonic: Play and Pause share only P, the Pictures menu's, and A, Add's.
            {btnPlay, "btnPlay", nullptr, {8, 589, 80, 25}, L"Pause",
             bottom(5), bind(this, &W::btnPlayClick)},
            {btnNext, "btnNext", nullptr, {94, 589, 80, 25}, L"Ne&xt",
             bottom(6), bind(this, &W::btnNextClick)},
            {lblTitle, "lblTitle", nullptr, {424, 8, 268, 13}, L"&Title:", right(), {}},
            {edTitle, "edTitle", nullptr, {424, 24, 268, 21}, L"", right(7), {}},
            {lblTitleFault, "lblTitleFault", nullptr, {424, 47, 268, 26}, L"", faultProps(), {}},
            {lblDescription, "lblDescription", nullptr, {424, 76, 268, 13}, L"D&escription:",
             right(), {}},
            {mmDescription, "mmDescription", nullptr, {424, 92, 268, 56}, L"", right(8), {}},
            {lblDescriptionFault, "lblDescriptionFault", nullptr, {424, 150, 268, 26}, L"",
             faultProps(), {}},
            {lblUrl, "lblUrl", nullptr, {424, 179, 268, 13}, L"&Website:", right(), {}},
            {edUrl, "edUrl", nullptr, {424, 195, 268, 21}, L"", right(9), {}},
            {lblUrlFault, "lblUrlFault", nullptr, {424, 218, 268, 26}, L"", faultProps(), {}},
            // Below the texts, whose bytes it sets; from here a label beside each row.
            {lblCodePage, "lblCodePage", nullptr, {424, 252, 112, 13}, L"&Code page:", right(),
             {}},
            {cbxCodePage, "cbxCodePage", nullptr, {540, 248, 152, 21}, L"", right(10), {}},
            {lblSeconds, "lblSeconds", nullptr, {424, 280, 112, 13}, L"Seco&nds per picture:",
             right(), {}},
            {seSeconds, "seSeconds", nullptr, {540, 276, 60, 21}, L"", right(11), {}},
            {lblSecondsFault, "lblSecondsFault", nullptr, {424, 299, 268, 14}, L"", faultProps(),
             {}},
            {cbStretch, "cbStretch", nullptr, {424, 317, 268, 17},
             L"Stretc&h pictures over the screen", right(12), bind(this, &W::cbStretchClick)},
            {cbKeepProportions, "cbKeepProportions", nullptr, {424, 337, 268, 17},
             L"&Keep proportions", right(13), bind(this, &W::cbKeepProportionsClick)},
            {cbLoop, "cbLoop", nullptr, {424, 357, 268, 17}, L"&Loop the show", right(14),
             bind(this, &W::cbLoopClick)},
            {cbMute, "cbMute", nullptr, {424, 377, 268, 17}, L"&Mute the sound", right(15),
             bind(this, &W::cbMuteClick)},
            {lblGradient, "lblGradient", nullptr, {424, 407, 112, 13}, L"&Gradient:", right(), {}},
            {swGradientStart, "swGradientStart", nullptr, {540, 402, 40, 23}, L"",
             named(16, L"Gradient start colour"), bind(this, &W::swGradientStartClick)},
            {swGradientStop, "swGradientStop", nullptr, {586, 402, 40, 23}, L"",
             named(17, L"Gradient end colour"), bind(this, &W::swGradientStopClick)},
            {lblBackground, "lblBackground", nullptr, {424, 436, 112, 13}, L"&Background:",
             right(), {}},
            {btnBackground, "btnBackground", nullptr, {540, 431, 74, 23}, L"Choose...",
             named(18, L"Choose background picture..."), bind(this, &W::btnBackgroundClick)},
            {btnBackgroundClear, "btnBackgroundClear", nullptr, {618, 431, 74, 23}, L"Clear",
             named(19, L"Clear background picture"), bind(this, &W::btnBackgroundClearClick)},
            {imgBackground, "imgBackground", nullptr, {540, 458, 22, 16}, L"",
             {.anchors = kRightEdge, .accessibleName = L"Background picture"}, {}},
            {lblBackgroundName, "lblBackgroundName", nullptr, {566, 460, 126, 13}, L"", right(),
             {}},
            {lblSound, "lblSound", nullptr, {424, 482, 112, 13}, L"S&ound:", right(), {}},
            {btnSound, "btnSound", nullptr, {540, 477, 74, 23}, L"Choose...",
             named(20, L"Choose sound..."), bind(this, &W::btnSoundClick)},
            {btnSoundClear, "btnSoundClear", nullptr, {618, 477, 74, 23}, L"Clear",
             named(21, L"Clear sound"), bind(this, &W::btnSoundClearClick)},
            {lblSoundName, "lblSoundName", nullptr, {540, 504, 152, 13}, L"", right(), {}},
            {btnSoundPlay, "btnSoundPlay", nullptr, {540, 521, 50, 22}, L"Pla&y",
             named(22, L"Play sound"), bind(this, &W::btnSoundPlayClick)},
            {btnSoundStop, "btnSoundStop", nullptr, {596, 521, 50, 22}, L"Stop",
             named(23, L"Stop sound"), bind(this, &W::btnSoundStopClick)},
            // The photo options together; the size's fault last, where its room shows no gap.
            {cbStripMetadata, "cbStripMetadata", nullptr, {424, 551, 268, 17},
             L"St&rip location and personal data", right(24), bind(this, &W::cbStripMetadataClick)},
            {cbFitPhotos, "cbFitPhotos", nullptr, {424, 576, 112, 17}, L"Fit photos to si&ze",
             right(25), bind(this, &W::cbFitPhotosClick)},
            {edFitSize, "edFitSize", nullptr, {540, 574, 100, 21}, L"",
             named(26, L"Size to fit photos to"), {}},
            {lblFitSizeFault, "lblFitSizeFault", nullptr, {424, 597, 268, 14}, L"", faultProps(), {}},
            {sbStatus, "sbStatus", nullptr, {0, 622, 700, 22}, L"",
             {.anchors = {.left = true, .top = false, .right = true, .bottom = true}}, {}},
        },
        {
            {L"&File",
             {
                 {"miNew", L"&New", {FCONTROL, 'N'}, bind(this, &W::miNewClick)},
                 {"miOpen", L"&Open...", {FCONTROL, 'O'}, bind(this, &W::miOpenClick)},
                 {"miSave", L"&Save", {FCONTROL, 'S'}, bind(this, &W::miSaveClick)},
                 {"miSaveAs", L"Save &As...", {FCONTROL | FSHIFT, 'S'},
                  bind(this, &W::miSaveAsClick)},
                 {},
                 {"miMakeInstaller", L"Make &Installer...", {}, bind(this, &W::miMakeInstallerClick)},
                 {"miCancel", L"&Cancel", {0, VK_ESCAPE}, bind(this, &W::miCancelClick)},
                 {},
                 {"miExit", L"E&xit", {}, bind(this, &W::miExitClick)},
             }},
            // The buttons' own handlers: each command once, with its menu item.
            {L"&Pictures",
             {
                 {"miAdd", L"&Add...", {}, bind(this, &W::btnAddClick)},
                 {"miRemove", L"&Remove", {}, bind(this, &W::btnRemoveClick)},
                 {"miMoveUp", L"Move &Up", {FALT, VK_UP}, bind(this, &W::btnMoveUpClick)},
                 {"miMoveDown", L"Move &Down", {FALT, VK_DOWN}, bind(this, &W::btnMoveDownClick)},
             }},
            {L"&Show",
             {
                 {"miTestFullScreen", L"&Test Full Screen", {0, VK_F5},
                  bind(this, &W::miTestFullScreenClick)},
                 {},
                 {"miPlay", L"&Play / Pause", {}, bind(this, &W::btnPlayClick)},
                 {"miNext", L"&Next Picture", {}, bind(this, &W::btnNextClick)},
             }},
        });
    if (const auto monitors = application.system().monitors(); !monitors.empty())
        pnPreview.setScreenSize({monitors.front().width(), monitors.front().height()});
    preview_ = std::make_unique<studio::LivePreview>(pnPreview.screen());
    sizeThumbnails();
    menuItem("miCancel")->setEnabled(false);
    progressTimer_.setInterval(100);
    recentFiles_ = studio::readRecentFiles();
    showRecentFiles();
    showDocument({}, std::nullopt);
}

bool TStudioWindow::openFile(const std::filesystem::path& file) {
    if (!canDiscardDocument()) return false;
    auto opened = authoring::EditedSaver::open(file, application().system().temporaryDirectory());
    if (!opened) {
        reportRefusal(opened.error().message());
        return false;
    }
    showDocument(std::move(*opened), file);
    rememberFile(file);
    return true;
}

void TStudioWindow::miNewClick(ui::Component&) {
    if (canDiscardDocument()) showDocument({}, std::nullopt);
}

void TStudioWindow::miOpenClick(ui::Component&) {
    const auto chosen = application().system().chooseFilesToOpen(ownedBy(kOpenRequest, handle()), false);
    if (!chosen.empty()) openFile(chosen.front());
}

void TStudioWindow::miSaveClick(ui::Component&) {
    if (file_)
        saveTo(*file_);
    else
        saveAs();
}

void TStudioWindow::miSaveAsClick(ui::Component&) { saveAs(); }

void TStudioWindow::miCancelClick(ui::Component&) { saveJob_.requestStop(); }

void TStudioWindow::miExitClick(ui::Component&) { close(); }

// A recent file that has gone since leaves the list once opening it fails.
void TStudioWindow::miRecentFileClick(std::size_t index) {
    const std::filesystem::path file = recentFiles_.at(index);
    std::error_code unknown;
    if (openFile(file) || std::filesystem::exists(file, unknown) || unknown) return;
    recentFiles_ = studio::withoutRecentFile(recentFiles_, file);
    studio::writeRecentFiles(recentFiles_);
    showRecentFiles();
}

void TStudioWindow::rememberFile(const std::filesystem::path& file) {
    std::error_code noFullPath;  // then it is not kept: only full paths are read back
    recentFiles_ = studio::withRecentFile(recentFiles_, std::filesystem::absolute(file, noFullPath));
    studio::writeRecentFiles(recentFiles_);
    showRecentFiles();
}

void TStudioWindow::showRecentFiles() {
    std::vector<std::wstring> captions;
    for (std::size_t i = 0; i < recentFiles_.size(); ++i)
        captions.push_back(ui::widenUtf8(studio::recentMenuCaption(i, recentFiles_[i])));
    setMenuList("miExit", captions, [this](std::size_t index) { miRecentFileClick(index); });
}

void TStudioWindow::miMakeInstallerClick(ui::Component&) {
    if (const auto faults = document_.faults(); !faults.empty()) {
        reportRefusal("No installer can be made yet: " + faults.front());
        return;
    }
    const std::string title = document_.text(authoring::TextSetting::Title);
    std::filesystem::path installer;
    if (file_) installer = file_->parent_path() / (file_->stem().wstring() + L" Setup.exe");
    authoring::InstallerChoices choices{
        file_ ? studio::documentName(file_) : studio::proposedFileName(title), title};
    // After a refusal the dialog comes back with what was typed in it.
    while (true) {
        TMakeInstallerDialog dialog(application(), installer, choices);
        if (dialog.showModal() != IDOK) return;
        installer = dialog.installer();
        choices = dialog.choices();
        const glimmer::Status made = makeInstaller(installer, choices);
        if (made) {
            application().messageBox(L"The installer " + installer.wstring() + L" was made.",
                                     ui::widenUtf8(studio::kProgramName),
                                     MB_OK | MB_ICONINFORMATION);
            return;
        }
        if (made.error().kind == glimmer::ErrorKind::Cancelled) return;
        reportRefusal("The installer was not made: " + made.error().message());
    }
}

glimmer::Status TStudioWindow::makeInstaller(const std::filesystem::path& installer,
                                             const authoring::InstallerChoices& choices) {
    // The worker makes it from a copy and from paths taken here, on the window's thread.
    const authoring::EditedSaver making = document_;
    const std::filesystem::path saver = bareImage();
    const std::filesystem::path setup = bareSetup();
    const std::filesystem::path work = application().system().temporaryDirectory();
    return runWork("Making " + authoring::utf8FromPath(installer.filename()),
                   [&](const authoring::SaveWatch& watch) {
                       return making.makeInstaller(installer, choices, saver, setup, work, watch);
                   });
}

void TStudioWindow::FormCloseQuery(ui::Component&, bool& canClose) {
    // A save in progress is cancelled first, or it ends.
    canClose = !saveJob_.running() && canDiscardDocument();
}

// Dropped files go the way of Add...; a dropped folder gives the pictures in it.
void TStudioWindow::FormDropFiles(ui::Component&, const std::vector<std::filesystem::path>& files) {
    addPictureFiles(studio::droppedPictures(files));
}

void TStudioWindow::btnAddClick(ui::Component&) {
    const auto chosen =
        application().system().chooseFilesToOpen(ownedBy(kPicturesRequest, handle()), true);
    addPictureFiles({chosen.begin(), chosen.end()});
}

void TStudioWindow::addPictureFiles(const std::vector<std::filesystem::path>& files) {
    if (files.empty()) return;
    // The worker reads each file's facts; those read before a Cancel are added.
    std::vector<glimmer::Result<authoring::EditedPicture>> read;
    // The work itself cannot fail: each file's refusal is kept in `read`.
    static_cast<void>(runWork("Adding pictures", [&](const authoring::SaveWatch& watch) {
        for (const auto& file : files) {
            if (watch.stop.stop_requested()) break;
            read.push_back(authoring::pictureFromFile(file));
            watch.progress(static_cast<double>(read.size()) / static_cast<double>(files.size()));
        }
        return glimmer::Status{};
    }));
    std::string refused;
    for (auto& picture : read)
        if (picture)
            document_.addPicture(std::move(*picture));
        else
            refused += picture.error().message() + "\n";
    if (!document_.pictures().empty()) showPictures({document_.pictures().size() - 1});
    if (!refused.empty()) reportRefusal("Not added:\n" + refused);
}

// The picture after the removed ones is selected next, or else the last one left.
void TStudioWindow::btnRemoveClick(ui::Component&) {
    const auto selection = lvPictures.selection();
    if (selection.empty()) return;
    for (auto row = selection.rbegin(); row != selection.rend(); ++row) document_.removePicture(*row);
    const std::size_t left = document_.pictures().size();
    if (left == 0)
        showPictures({});
    else
        showPictures({std::min(selection.front(), left - 1)});
}

void TStudioWindow::btnMoveUpClick(ui::Component&) { movePictures(-1); }

void TStudioWindow::btnMoveDownClick(ui::Component&) { movePictures(+1); }

void TStudioWindow::movePictures(int step) {
    reorderPictures(studio::movedByStep(document_.pictures().size(), lvPictures.selection(), step));
}

void TStudioWindow::lvPicturesRowsDropped(ui::Component&, const ui::ListView::DropTarget& target) {
    const std::size_t count = document_.pictures().size();
    reorderPictures(studio::movedInFront(count, lvPictures.selection(),
                                         studio::dropPlace(count, target.row, target.lowerHalf)));
}

void TStudioWindow::reorderPictures(const std::optional<studio::Reordering>& reordering) {
    if (reordering && document_.reorderPictures(reordering->order)) showPictures(reordering->selection);
}

void TStudioWindow::btnPlayClick(ui::Component&) {
    preview_->setPlaying(!preview_->playing());
    btnPlay.setText(preview_->playing() ? L"Pause" : L"Play");
}

void TStudioWindow::btnNextClick(ui::Component&) { preview_->next(); }

void TStudioWindow::edTitleChange(ui::Component&) {
    textChanged(authoring::TextSetting::Title, edTitle);
}

void TStudioWindow::mmDescriptionChange(ui::Component&) {
    textChanged(authoring::TextSetting::Description, mmDescription);
}

void TStudioWindow::edUrlChange(ui::Component&) { textChanged(authoring::TextSetting::Url, edUrl); }

void TStudioWindow::seSecondsChange(ui::Component&) {
    textChanged(authoring::TextSetting::Seconds, seSeconds);
}

void TStudioWindow::edFitSizeChange(ui::Component&) {
    textChanged(authoring::TextSetting::FitSize, edFitSize);
}

void TStudioWindow::cbStretchClick(ui::Component&) {
    switchChanged(authoring::Switch::Stretch, cbStretch);
}

void TStudioWindow::cbKeepProportionsClick(ui::Component&) {
    switchChanged(authoring::Switch::KeepProportions, cbKeepProportions);
}

void TStudioWindow::cbFitPhotosClick(ui::Component&) {
    switchChanged(authoring::Switch::FitPhotos, cbFitPhotos);
}

void TStudioWindow::cbStripMetadataClick(ui::Component&) {
    switchChanged(authoring::Switch::StripMetadata, cbStripMetadata);
}

void TStudioWindow::cbLoopClick(ui::Component&) {
    switchChanged(authoring::Switch::Loop, cbLoop);
}

void TStudioWindow::cbMuteClick(ui::Component&) {
    switchChanged(authoring::Switch::Mute, cbMute);
}

void TStudioWindow::swGradientStartClick(ui::Component&) { chooseGradient(swGradientStart); }

void TStudioWindow::swGradientStopClick(ui::Component&) { chooseGradient(swGradientStop); }

void TStudioWindow::chooseGradient(ui::ColorSwatch& swatch) {
    const auto chosen = application().system().chooseColor(handle(), swatch.color());
    if (!chosen) return;
    swatch.setColor(*chosen);
    document_.setGradient(swGradientStart.color(), swGradientStop.color());
    showState();
}

void TStudioWindow::miTestFullScreenClick(ui::Component&) {
    if (fullScreenTest_ && fullScreenTest_->running()) return;  // one run at a time
    auto run = FullScreenTest::start(application().system(), document_, bareImage());
    if (!run) {
        reportRefusal("The saver cannot be shown: " + run.error().message());
        return;
    }
    fullScreenTest_ = std::move(*run);
}

std::optional<std::filesystem::path> TStudioWindow::chooseFile(const ui::FileRequest& request) {
    const auto chosen = application().system().chooseFilesToOpen(ownedBy(request, handle()), false);
    if (chosen.empty()) return std::nullopt;
    return chosen.front();
}

void TStudioWindow::btnBackgroundClick(ui::Component&) {
    if (const auto file = chooseFile(kBackgroundRequest))
        showStatus(document_.setBackground(*file));
}

void TStudioWindow::btnBackgroundClearClick(ui::Component&) {
    showStatus(document_.setBackground(std::nullopt));
}

// A sound that is playing is let go of first.
void TStudioWindow::btnSoundClick(ui::Component&) {
    if (const auto file = chooseFile(kSoundRequest)) {
        mpSound.close();
        showStatus(document_.setSound(*file));
    }
}

void TStudioWindow::btnSoundClearClick(ui::Component&) {
    mpSound.close();
    showStatus(document_.setSound(std::nullopt));
}

// Through the device the saver would play it with, from the start.
void TStudioWindow::btnSoundPlayClick(ui::Component&) {
    const auto sound = document_.document().sound;
    if (!sound) return;
    const auto extension = authoring::soundExtension(*sound);
    const auto device = extension ? saver::soundDeviceType(*extension) : std::nullopt;
    mpSound.close();
    mpSound.setFileName(*sound);
    if (!device || !mpSound.open(ui::widenUtf8(*device)) || !mpSound.play()) {
        mpSound.close();
        reportRefusal(authoring::utf8FromPath(sound->filename()) + " cannot be played here.");
    }
}

void TStudioWindow::btnSoundStopClick(ui::Component&) { mpSound.close(); }

void TStudioWindow::cbxCodePageChange(ui::Component&) {
    if (const auto index = cbxCodePage.selected()) document_.setCodePage(kCodePages[*index]);
    showState();
}

// After a change that may have been refused: the refusal, then the document as it is.
void TStudioWindow::showStatus(const glimmer::Status& changed) {
    if (!changed) reportRefusal(changed.error().message());
    showState();
}

void TStudioWindow::switchChanged(authoring::Switch setting, const ui::CheckBox& box) {
    document_.setSwitch(setting, box.checked());
    showState();
}

void TStudioWindow::textChanged(authoring::TextSetting setting, const ui::Control& field) {
    if (showing_) return;
    document_.setText(setting, withoutCr(utf8Text(field)));
    showState();
}

bool TStudioWindow::canDiscardDocument() {
    if (!document_.modified()) return true;
    const int answer = application().system().askChoice(
        {.owner = handle(),
         .caption = ui::widenUtf8(studio::kProgramName),
         .question = ui::widenUtf8(studio::unsavedChangesQuestion(studio::documentName(file_))),
         .buttons = {{IDYES, L"&Save"}, {IDNO, L"Do&n't Save"}, {IDCANCEL, L"Cancel"}},
         .defaultButton = IDYES});
    if (answer == IDNO) return true;
    if (answer != IDYES) return false;
    return file_ ? saveTo(*file_) : saveAs();
}

std::filesystem::path TStudioWindow::bareImage() const {
    return std::filesystem::path(application().system().executablePath()).parent_path() /
           "saver.exe";
}

std::filesystem::path TStudioWindow::bareSetup() const { return bareImage().parent_path() / "setup.exe"; }

bool TStudioWindow::saveTo(const std::filesystem::path& file) {
    const std::string name = authoring::utf8FromPath(file.filename());
    const std::filesystem::path image = bareImage();
    // The worker saves a copy, which takes the document's place once saved.
    authoring::EditedSaver saving = document_;
    const glimmer::Status saved = runWork("Saving " + name, [&](const authoring::SaveWatch& watch) {
        return saving.save(file, image, watch);
    });
    if (!saved) {
        if (saved.error().kind != glimmer::ErrorKind::Cancelled)
            reportRefusal(name + " was not saved: " + saved.error().message());
        return false;
    }
    document_ = std::move(saving);
    file_ = file;
    showState();
    return true;
}

glimmer::Status TStudioWindow::runWork(
    const std::string& doing,
    const std::function<glimmer::Status(const authoring::SaveWatch&)>& work) {
    std::atomic<double> share = 0;  // written by the worker, shown by the timer
    glimmer::Status result;
    progressTimer_.OnTimer = [&] { sbStatus.setText(ui::widenUtf8(studio::workText(doing, share))); };
    progressTimer_.OnTimer();
    progressTimer_.setEnabled(true);
    const HWND focused = ::GetFocus();
    setEditable(false);
    saveJob_.start([&](std::stop_token stop) {
        result = work({stop, [&](double done) { share = done; }});
    });
    // The job's end is a message too: the loop runs until it has been handled. A quit
    // on the way stops the job, which must end before its frame goes.
    while (saveJob_.running())
        if (!application().handleNextMessage()) saveJob_.requestStop();
    progressTimer_.setEnabled(false);
    setEditable(true);
    if (focused) ::SetFocus(focused);
    showState();
    return result;
}

void TStudioWindow::setEditable(bool editable) {
    for (ui::Control* control : controls())
        if (control != &sbStatus) control->setEnabled(editable);
    for (const char* item : {"miNew", "miOpen", "miSave", "miSaveAs", "miMakeInstaller", "miExit",
                             "miAdd", "miRemove", "miMoveUp", "miMoveDown", "miTestFullScreen"})
        menuItem(item)->setEnabled(editable);
    menuItem("miCancel")->setEnabled(!editable);
    // Keys go to the window itself while its controls are off, so Esc still cancels.
    if (!editable) ::SetFocus(handle());
}

bool TStudioWindow::saveAs() {
    ui::FileRequest request = ownedBy(kSaveRequest, handle());
    request.fileName = file_ ? file_->filename().wstring()
                             : ui::widenUtf8(studio::proposedFileName(
                                   document_.text(authoring::TextSetting::Title)));
    const auto chosen = application().system().chooseFileToSave(request);
    if (!chosen || !saveTo(*chosen)) return false;
    rememberFile(*chosen);
    return true;
}

void TStudioWindow::showDocument(authoring::EditedSaver document,
                                 std::optional<std::filesystem::path> file) {
    mpSound.close();
    document_ = std::move(document);
    file_ = std::move(file);
    using authoring::TextSetting;
    showing_ = true;
    edTitle.setText(ui::widenUtf8(document_.text(TextSetting::Title)));
    mmDescription.setText(
        ui::widenUtf8(authoring::lfToCrLf(document_.text(TextSetting::Description))));
    edUrl.setText(ui::widenUtf8(document_.text(TextSetting::Url)));
    seSeconds.setText(ui::widenUtf8(document_.text(TextSetting::Seconds)));
    edFitSize.setText(ui::widenUtf8(document_.text(TextSetting::FitSize)));
    const authoring::SaverDocument settings = document_.document();
    using authoring::Switch;
    for (auto [setting, box] : {std::pair{Switch::Stretch, &cbStretch},
                                {Switch::KeepProportions, &cbKeepProportions},
                                {Switch::Loop, &cbLoop},
                                {Switch::Mute, &cbMute},
                                {Switch::FitPhotos, &cbFitPhotos},
                                {Switch::StripMetadata, &cbStripMetadata}})
        box->setChecked(document_.switchOn(setting));
    swGradientStart.setColor(settings.gradientStart);
    swGradientStop.setColor(settings.gradientStop);
    for (int i = 0; i < static_cast<int>(std::size(kCodePages)); ++i)
        if (kCodePages[i] == settings.codePage) cbxCodePage.select(i);
    showing_ = false;
    showPictures({0});  // the first picture, if there is one
}

void TStudioWindow::showPictures(const std::vector<std::size_t>& selection) {
    std::vector<std::vector<std::wstring>> rows;
    for (const auto& picture : document_.pictures()) {
        std::vector<std::wstring> row;
        for (const auto& text : studio::pictureRow(picture)) row.push_back(ui::widenUtf8(text));
        rows.push_back(std::move(row));
    }
    lvPictures.setRows(rows);
    showThumbnails();
    lvPictures.select(selection);
    showState();
}

// Thumbnails are made at the form's DPI: at another, each is made again, the
// background's too.
void TStudioWindow::FormDpiChanged(ui::Component&) {
    sizeThumbnails();
    showThumbnails();
    backgroundThumbnail_.reset();
    showBackgroundThumbnail();
}

void TStudioWindow::sizeThumbnails() {
    thumbnailBox_ = picture::thumbnailBox(dpi());
    lvPictures.showImages(thumbnailBox_);
    thumbnails_.clear();
}

void TStudioWindow::showThumbnails() {
    const auto& pictures = document_.pictures();
    for (std::size_t row = 0; row < pictures.size(); ++row) {
        const auto made = thumbnails_.find(pictures[row].file);
        if (made == thumbnails_.end()) {
            thumbnails_.emplace(pictures[row].file, std::nullopt);
            thumbnailMaker_.request(pictures[row].file, thumbnailBox_);
        } else if (made->second && *made->second) {
            lvPictures.setImage(static_cast<int>(row), *made->second);
        }
    }
}

void TStudioWindow::showBackgroundThumbnail() {
    const auto& background = document_.document().background;
    if (background == backgroundThumbnail_) return;
    backgroundThumbnail_ = background;
    imgBackground.setImage({});
    if (background) thumbnailMaker_.request(*background, backgroundBox());
}

picture::Size TStudioWindow::backgroundBox() const {
    const RECT bounds = imgBackground.bounds();
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void TStudioWindow::thumbnailMakerReady(const std::filesystem::path& file, picture::Size box,
                                    ui::Dib thumbnail) {
    if (box == backgroundBox()) {
        if (file == backgroundThumbnail_) imgBackground.setImage(std::move(thumbnail));
        return;
    }
    if (box != thumbnailBox_) return;  // made for another DPI
    const ui::Dib& kept = *(thumbnails_[file] = std::move(thumbnail));
    if (!kept) return;
    const auto& pictures = document_.pictures();
    for (std::size_t row = 0; row < pictures.size(); ++row)
        if (pictures[row].file == file) lvPictures.setImage(static_cast<int>(row), kept);
}

void TStudioWindow::showState() {
    setCaption(ui::widenUtf8(
        studio::windowCaption(studio::documentName(file_), document_.modified())));
    std::error_code noImage;
    const auto imageSize = std::filesystem::file_size(document_.image().value_or(bareImage()), noImage);
    const auto saved = document_.savedSize(noImage ? 0 : imageSize);
    sbStatus.setText(ui::widenUtf8(studio::statusText(
        document_.pictures().size(),
        saved && !noImage ? std::optional<std::uint64_t>(*saved) : std::nullopt)));
    using authoring::TextSetting;
    const authoring::SaverDocument settings = document_.document();
    lblBackgroundName.setText(fileNameText(settings.background));
    showBackgroundThumbnail();
    lblSoundName.setText(fileNameText(settings.sound));
    edFitSize.setEnabled(settings.photo.fit.has_value());
    btnSoundPlay.setEnabled(settings.sound.has_value());
    btnSoundStop.setEnabled(settings.sound.has_value());
    const authoring::CodePage page = settings.codePage;
    for (auto [setting, label] : {std::pair{TextSetting::Title, &lblTitleFault},
                                  {TextSetting::Description, &lblDescriptionFault},
                                  {TextSetting::Url, &lblUrlFault},
                                  {TextSetting::Seconds, &lblSecondsFault},
                                  {TextSetting::FitSize, &lblFitSizeFault}}) {
        const auto fault = authoring::settingFault(setting, document_.text(setting), page);
        label->setText(ui::widenUtf8(fault.value_or("")));
    }
    if (preview_) preview_->follow(document_);  // none yet while the controls are made
}

void TStudioWindow::reportRefusal(const std::string& message) {
    application().messageBox(ui::widenUtf8(message), ui::widenUtf8(studio::kProgramName),
                             MB_OK | MB_ICONERROR);
}
