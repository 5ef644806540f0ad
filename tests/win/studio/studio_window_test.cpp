#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <optional>

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>  // DROPFILES

#include "picture/gradient_bands.h"
#include "picture/thumbnail_plan.h"
#include "studio/logic/document_texts.h"
#include "studio_fixtures.h"
#include "studio/studio_window.h"
#include "ui/accessible_name.h"
#include "ui/text.h"
#include "tests/support/recording_system.h"
#include "tests/win/ui/expect_placement.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "tools/media/sound.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::size_t>;

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Studio's own key in the test prefix's registry, the recent files in it.
constexpr wchar_t kStudioKey[] = L"Software\\Glimmerbox\\Studio";
void forgetRecentFiles() { ::RegDeleteTreeW(HKEY_CURRENT_USER, kStudioKey); }

std::wstring registryText(const wchar_t* name) {
    wchar_t text[1024] = {};
    DWORD size = sizeof(text);
    if (::RegGetValueW(HKEY_CURRENT_USER, kStudioKey, name, RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return L"(none)";
    return text;
}

std::vector<std::wstring> menuCaptions(HMENU menu) {
    std::vector<std::wstring> captions;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        wchar_t caption[512] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), caption, 512, MF_BYPOSITION);
        captions.push_back(caption);
    }
    return captions;
}

struct StudioWindow : testing::Test {
    fs::path base = fs::temp_directory_path() /
                    ("studio-window-test-" +
                     std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    ui::RecordingSystem system;
    ui::Application application{system, L"Glimmerbox Studio"};
    std::unique_ptr<TStudioWindow> form;

    void SetUp() override {
        forgetRecentFiles();
        fs::remove_all(base);
        fs::create_directories(base / "temp");
        system.executable = (base / "studio.exe").wstring();
        system.temporary = (base / "temp").wstring() + L"\\";
        // The bare saver and installer images beside the program; their bytes are not looked at.
        ASSERT_TRUE(media::writeFile(base / "saver.exe", std::vector<std::uint8_t>(4096, 0x4D)));
        ASSERT_TRUE(media::writeFile(base / "setup.exe", std::vector<std::uint8_t>(4096, 0x5A)));
        const media::Canvas canvas = media::Canvas::solid(64, 48, {10, 120, 200});
        ASSERT_TRUE(media::writeFile(base / "sea.jpg", media::encode(media::Jpeg{canvas})));
        ASSERT_TRUE(media::writeFile(base / "hill.gif",
                                     media::encode(media::Gif{canvas, {{0, 0, 0}, {10, 120, 200}}, {}})));
        ASSERT_TRUE(media::writeFile(base / "notes.txt", {'h', 'i'}));
        ASSERT_TRUE(media::writeFile(base / "chime.wav", media::encode(media::Wav{.samples = {0, 99}})));
        form = std::make_unique<TStudioWindow>(application);
        form->show();
        application.processMessages();
    }
    void TearDown() override {
        form.reset();
        forgetRecentFiles();
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    // A command of the File menu, as a click on it sends it.
    void fileMenu(int position) {
        HMENU file = ::GetSubMenu(::GetMenu(form->handle()), 0);
        ::SendMessageW(form->handle(), WM_COMMAND, ::GetMenuItemID(file, position), 0);
        application.processMessages();
    }
    enum { kNew = 0, kOpen = 1, kSave = 2, kSaveAs = 3, kMakeInstaller = 5, kCancel = 6, kExit = 8 };

    // A key pressed while `modifier` is held, as the keyboard would send it to the focus.
    void pressWith(BYTE modifier, WORD key) {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        keys[modifier] = 0x80;
        ::SetKeyboardState(keys);
        const bool alt = modifier == VK_MENU;
        ::PostMessageW(::GetFocus(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? 1 << 29 : 0);
        application.processMessages();
        keys[modifier] = 0;
        ::SetKeyboardState(keys);
    }

    void addPictures(std::vector<std::wstring> files) {
        system.filesToOpenAnswer = std::move(files);
        form->btnAdd.click();
    }
    std::vector<std::wstring> names() const {
        std::vector<std::wstring> names;
        for (int row = 0; row < form->lvPictures.rowCount(); ++row)
            names.push_back(form->lvPictures.cell(row, 0));
        return names;
    }
    std::wstring path(const char* name) const { return (base / name).wstring(); }
    // Takes this thread's messages until `done`, for at most 20 s; whether it is done.
    bool waitUntil(const std::function<bool()>& done) {
        const DWORD deadline = ::GetTickCount() + 20000;
        while (!done() && ::GetTickCount() < deadline) {
            application.processMessages();
            ::Sleep(5);
        }
        return done();
    }

    // What the window shows while work runs, taken as File > Cancel is sent to it.
    struct WorkSeen {
        bool seen = false;
        std::wstring status;
        bool titleEnabled = true;
        bool cancelGreyed = true;
    };
    // File > Cancel at once, while the work runs: a posted Esc would wait behind the
    // paints and thumbnails already queued, and short work can end before it.
    void cancelWork(WorkSeen& work) {
        HMENU file = ::GetSubMenu(::GetMenu(form->handle()), 0);
        work.seen = true;
        work.status = form->sbStatus.text();
        work.titleEnabled = form->edTitle.enabled();
        work.cancelGreyed = ::GetMenuState(file, kCancel, MF_BYPOSITION) & MF_GRAYED;
        ::SendMessageW(form->handle(), WM_COMMAND, ::GetMenuItemID(file, kCancel), 0);
    }

    // Once work ends: the fields on again, Cancel off.
    void expectEditableAgain() {
        EXPECT_TRUE(form->edTitle.enabled());
        HMENU file = ::GetSubMenu(::GetMenu(form->handle()), 0);
        EXPECT_TRUE(::GetMenuState(file, kCancel, MF_BYPOSITION) & MF_GRAYED);
    }

    // No temporary file, spool or work folder of a save or an installer stays.
    void expectNoWorkLeft() const {
        for (const auto& entry : fs::directory_iterator(base))
            EXPECT_TRUE(entry.path().extension() != L".tmp" &&
                        (!entry.is_directory() || entry.path() == base / "temp"))
                << entry.path();
        EXPECT_TRUE(fs::is_empty(base / "temp"));
    }
};

// Replaces the field's text as typing over a selection of all of it does. (Setting the
// text of a multi-line box tells nobody: the system sends no change for it.)
void type(ui::Control& field, const std::wstring& text) {
    ::SendMessageW(field.handle(), EM_SETSEL, 0, -1);
    ::SendMessageW(field.handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// A click on a check box, which toggles it.
void click(ui::CheckBox& box) { ::SendMessageW(box.handle(), BM_CLICK, 0, 0); }

// No two controls of one parent share a pixel.
void expectNoOverlaps(const ui::Form& form) {
    const auto& controls = form.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (::GetParent(controls[i]->handle()) != ::GetParent(controls[j]->handle())) continue;
            RECT a = controls[i]->bounds(), b = controls[j]->bounds(), both{};
            EXPECT_FALSE(::IntersectRect(&both, &a, &b))
                << controls[i]->name() << " overlaps " << controls[j]->name();
        }
}

TEST_F(StudioWindow, EveryControlFitsWithoutOverlapsAt96And144Dpi) {
    // Faults shown at every field: the longest texts the labels hold.
    type(form->edTitle, std::wstring(40, L'W'));
    type(form->mmDescription, std::wstring(300, L'W'));
    type(form->edUrl, std::wstring(120, L'W'));
    type(form->seSeconds, L"0");
    type(form->edFitSize, L"0 x 0");
    EXPECT_NE(form->lblDescriptionFault.text(), L"");
    EXPECT_NE(form->lblFitSizeFault.text(), L"");
    expectEverythingFits(*form);
    expectNoOverlaps(*form);
    EXPECT_EQ(form->clientWidth(), 700);
    EXPECT_EQ(form->clientHeight(), 644);
    sendDpiChange(*form, 144);
    expectEverythingFits(*form);
    expectNoOverlaps(*form);
    EXPECT_EQ(form->lvPictures.bounds().right, picture::scaleToDpi(408, 144));
    EXPECT_EQ(fontOf(form->btnAdd).lfHeight, picture::scaleToDpi(-11, 144));
}

TEST_F(StudioWindow, TheListAndThePreviewTakeTheRoomOfALargerWindowAndNothingGetsSmallerThanDesigned) {
    const RECT list = form->lvPictures.bounds(), title = form->edTitle.bounds(),
               add = form->btnAdd.bounds(), preview = form->pnPreview.bounds(),
               play = form->btnPlay.bounds(), status = form->sbStatus.bounds();
    const RECT window = form->bounds();
    const int wider = 200, taller = 50;  // within the test screen
    form->setBounds(window.left, window.top, window.right - window.left + wider,
                    window.bottom - window.top + taller);
    application.processMessages();
    EXPECT_EQ(form->lvPictures.bounds().right, list.right + wider);
    EXPECT_EQ(form->lvPictures.bounds().bottom, list.bottom);
    EXPECT_EQ(form->edTitle.bounds().left, title.left + wider);
    EXPECT_EQ(form->edTitle.bounds().right, title.right + wider);
    EXPECT_EQ(form->btnAdd.bounds().top, add.top);
    EXPECT_EQ(form->pnPreview.bounds().right, preview.right + wider);
    EXPECT_EQ(form->pnPreview.bounds().bottom, preview.bottom + taller);
    EXPECT_EQ(form->btnPlay.bounds().top, play.top + taller);
    EXPECT_EQ(form->sbStatus.bounds().right, status.right + wider);
    EXPECT_EQ(form->sbStatus.bounds().bottom, form->clientHeight());
    expectEverythingFits(*form);
    expectNoOverlaps(*form);

    MINMAXINFO limits{};
    ::SendMessageW(form->handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, window.right - window.left);
    EXPECT_EQ(limits.ptMinTrackSize.y, window.bottom - window.top);
}

TEST_F(StudioWindow, TheStatusCountsThePicturesAndTheSizeOfTheSaver) {
    EXPECT_EQ(form->sbStatus.text(), L"0 pictures");
    addPictures({path("sea.jpg"), path("hill.gif")});
    const std::wstring status = form->sbStatus.text();
    EXPECT_EQ(status.substr(0, 12), L"2 pictures, ") << status;
    system.fileToSaveAnswer = path("Sea.scr");
    type(form->edTitle, L"Sea");
    fileMenu(kSaveAs);
    EXPECT_EQ(status, L"2 pictures, " + ui::widenUtf8(studio::byteSizeText(fs::file_size(base / "Sea.scr"))));
}

TEST_F(StudioWindow, TheFileMenuHasItsItemsWithTheirShortcuts) {
    HMENU file = ::GetSubMenu(::GetMenu(form->handle()), 0);
    ASSERT_NE(file, nullptr);
    std::vector<std::wstring> captions;
    for (int i = 0; i < ::GetMenuItemCount(file); ++i) {
        wchar_t text[64] = {};
        ::GetMenuStringW(file, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        captions.push_back(text);
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"&New\tCtrl+N", L"&Open...\tCtrl+O",
                                                   L"&Save\tCtrl+S",
                                                   L"Save &As...\tCtrl+Shift+S", L"",
                                                   L"Make &Installer...",
                                                   L"&Cancel\tEsc", L"", L"E&xit"}));
    // Cancel is for a save in progress.
    EXPECT_TRUE(::GetMenuState(file, kCancel, MF_BYPOSITION) & MF_GRAYED);
}

TEST_F(StudioWindow, FocusStartsOnTheListAndLabelMnemonicsMoveItToTheirFields) {
    EXPECT_EQ(::GetFocus(), form->lvPictures.handle());
    const std::pair<wchar_t, const ui::Control*> mnemonics[] = {
        {L't', &form->edTitle},       {L'e', &form->mmDescription}, {L'w', &form->edUrl},
        {L'n', &form->seSeconds},     {L'i', &form->lvPictures},    {L'h', &form->cbStretch},
        {L'a', &form->btnAdd},        {L'b', &form->btnBackground}, {L'o', &form->btnSound},
        {L'c', &form->cbxCodePage},   {L'g', &form->swGradientStart}, {L'k', &form->cbKeepProportions},
        {L'z', &form->cbFitPhotos},   {L'r', &form->cbStripMetadata}, {L'v', &form->btnRemove},
        {L'x', &form->btnNext},
    };
    for (const auto& [key, field] : mnemonics) {
        ::PostMessageW(::GetFocus(), WM_SYSCHAR, key, 1 << 29);  // with Alt held
        application.processMessages();
        EXPECT_EQ(::GetFocus(), field->handle()) << static_cast<char>(key);
    }
    // Each field follows its label in the window order, where screen readers take its
    // name from; the tab order is the table's.
    using Named = std::pair<const ui::Control*, const ui::Control*>;
    for (const auto& [label, field] : {Named{&form->lblTitle, &form->edTitle},
                                       Named{&form->lblDescription, &form->mmDescription},
                                       Named{&form->lblSeconds, &form->seSeconds},
                                       Named{&form->lblCodePage, &form->cbxCodePage}})
        EXPECT_EQ(::GetWindow(field->handle(), GW_HWNDPREV), label->handle()) << label->name();
}

// The letter after a single "&", in lower case.
std::optional<wchar_t> mnemonicOf(const std::wstring& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return static_cast<wchar_t>(std::towlower(caption[i + 1]));
        ++i;
    }
    return std::nullopt;
}

// Alt and a letter reach one thing: the menu bar's titles and the form's captions share
// the letters, and so do the items of each menu.
TEST_F(StudioWindow, NoTwoCaptionsOfTheFormOrOfAMenuShareAMnemonic) {
    const auto expectUnique = [](const std::vector<std::wstring>& captions, const char* where) {
        std::map<wchar_t, std::wstring> seen;
        for (const std::wstring& caption : captions) {
            const auto letter = mnemonicOf(caption);
            if (!letter) continue;
            const auto [earlier, first] = seen.emplace(*letter, caption);
            EXPECT_TRUE(first) << where << ": " << ui::narrowUtf8(caption) << " and "
                               << ui::narrowUtf8(earlier->second);
        }
    };
    HMENU bar = ::GetMenu(form->handle());
    std::vector<std::wstring> formLevel = menuCaptions(bar);
    for (const ui::Control* control : form->controls())
        if (dynamic_cast<const ui::Label*>(control) || dynamic_cast<const ui::Button*>(control) ||
            dynamic_cast<const ui::CheckBox*>(control))
            formLevel.push_back(control->text());
    expectUnique(formLevel, "the form and its menu bar");
    for (int i = 0; i < ::GetMenuItemCount(bar); ++i)
        expectUnique(menuCaptions(::GetSubMenu(bar, i)), "a menu");
}

// Tab goes down the pictures' column, then down the settings' one; along a row from
// left to right.
TEST_F(StudioWindow, TheTabOrderFollowsTheColumnsFromTopToBottom) {
    const int settingsColumn = form->lblTitle.bounds().left;
    std::vector<const ui::Control*> order;
    for (HWND child = ::GetWindow(form->handle(), GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (const ui::Control* control = form->controlOf(child);
            control && (::GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP))
            order.push_back(control);
    ASSERT_GT(order.size(), 20u);
    EXPECT_EQ(order.front(), &form->lvPictures);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const RECT a = order[i - 1]->bounds(), b = order[i]->bounds();
        const bool aLeft = a.left < settingsColumn, bLeft = b.left < settingsColumn;
        const std::string step = order[i - 1]->name() + " to " + order[i]->name();
        EXPECT_FALSE(!aLeft && bLeft) << step << ": back to the pictures";
        if (aLeft != bLeft) continue;
        const bool sameRow = b.top < a.bottom && a.top < b.bottom;
        EXPECT_TRUE(sameRow ? b.left > a.left : b.top >= a.bottom) << step;
    }
}

// What a screen reader says for each control that takes the focus: its caption, the
// label before it, or the name its row gives; never nothing, and never the same for two.
TEST_F(StudioWindow, EveryControlThatTakesTheFocusHasANameOfItsOwn) {
    std::map<std::wstring, std::string> names;
    for (const ui::Control* control : form->controls()) {
        if (control->props().tabOrder < 0) continue;
        std::wstring name = control->accessibleName();
        const bool captioned =
            dynamic_cast<const ui::Button*>(control) || dynamic_cast<const ui::CheckBox*>(control);
        if (name.empty() && captioned) name = ui::spokenCaption(control->text());
        EXPECT_NE(name, L"") << control->name();
        const auto [earlier, first] = names.emplace(name, control->name());
        EXPECT_TRUE(first) << control->name() << " and " << earlier->second << " are both "
                           << ui::narrowUtf8(name);
    }
    const std::pair<const ui::Control*, const wchar_t*> named[] = {
        {&form->lvPictures, L"Pictures"},
        {&form->edTitle, L"Title"},
        {&form->edUrl, L"Website"},
        {&form->seSeconds, L"Seconds per picture"},
        {&form->cbxCodePage, L"Code page"},
        {&form->swGradientStart, L"Gradient start colour"},
        {&form->swGradientStop, L"Gradient end colour"},
        {&form->edFitSize, L"Size to fit photos to"},
        {&form->btnSoundPlay, L"Play sound"},
        {&form->pnPreview, L"Preview"},
    };
    for (const auto& [control, name] : named) EXPECT_EQ(control->accessibleName(), name);
}

TEST_F(StudioWindow, PicturesAreAddedMovedAndRemovedInTheList) {
    addPictures({path("sea.jpg"), path("notes.txt"), path("hill.gif")});
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"sea.jpg", L"hill.gif"}));
    EXPECT_EQ(form->lvPictures.cell(0, 1), L"JPEG");
    EXPECT_EQ(form->lvPictures.cell(0, 2), L"64 x 48");
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_NE(system.messageBoxes[0].text.find(L"notes.txt: not a picture of an accepted kind"),
              std::wstring::npos);
    EXPECT_EQ(form->lvPictures.selection(), Rows{1});  // the last one added

    form->btnMoveUp.click();
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"hill.gif", L"sea.jpg"}));
    EXPECT_EQ(form->lvPictures.selection(), Rows{0});
    form->btnMoveUp.click();  // already first
    EXPECT_EQ(form->lvPictures.selection(), Rows{0});
    pressWith(VK_MENU, VK_DOWN);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"sea.jpg", L"hill.gif"}));
    EXPECT_EQ(form->lvPictures.selection(), Rows{1});
    form->lvPictures.setFocus();
    ::PostMessageW(form->lvPictures.handle(), WM_KEYDOWN, VK_DELETE, 0);
    application.processMessages();
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"sea.jpg"}));
    type(form->edTitle, L"Sea");
    form->edTitle.setFocus();
    ::PostMessageW(form->edTitle.handle(), WM_KEYDOWN, VK_DELETE, 0);  // a character, not a picture
    application.processMessages();
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"sea.jpg"}));
    form->btnRemove.click();
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(form->lvPictures.selection(), Rows{});
}

// Files dropped from the shell as Explorer hands them over: a DROPFILES block of wide
// paths, each ended by a null, the list by another, posted with WM_DROPFILES.
void dropFiles(HWND window, const std::vector<fs::path>& files) {
    std::wstring names;
    for (const auto& file : files) names += file.wstring() + L'\0';
    names += L'\0';
    const std::size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    HGLOBAL block = ::GlobalAlloc(GHND, bytes);  // the window's DragFinish frees it
    ASSERT_NE(block, nullptr);
    auto* header = static_cast<DROPFILES*>(::GlobalLock(block));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(header + 1, names.data(), names.size() * sizeof(wchar_t));
    ::GlobalUnlock(block);
    ASSERT_TRUE(::PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0));
}

TEST_F(StudioWindow, FilesDroppedOntoTheWindowAreAddedAsAddDoes) {
    EXPECT_NE(::GetWindowLongPtrW(form->handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    fs::create_directories(base / "trip" / "inner");
    const media::Canvas canvas = media::Canvas::solid(8, 8, {200, 10, 10});
    for (const char* name : {"trip/10.jpg", "trip/2.jpg", "trip/inner/deep.jpg"})
        ASSERT_TRUE(media::writeFile(base / name, media::encode(media::Jpeg{canvas})));
    dropFiles(form->handle(), {base / "hill.gif", base / "trip", base / "notes.txt"});
    application.processMessages();
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"hill.gif", L"2.jpg", L"10.jpg"}));
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_NE(system.messageBoxes[0].text.find(L"notes.txt: not a picture of an accepted kind"),
              std::wstring::npos);
}

TEST_F(StudioWindow, RemoveAndMoveActOnEverySelectedPicture) {
    fs::copy_file(base / "sea.jpg", base / "bay.jpg");
    fs::copy_file(base / "hill.gif", base / "dune.gif");
    addPictures({path("sea.jpg"), path("hill.gif"), path("bay.jpg"), path("dune.gif")});
    form->lvPictures.select({0, 2});
    form->btnMoveDown.click();
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"hill.gif", L"sea.jpg", L"dune.gif", L"bay.jpg"}));
    EXPECT_EQ(form->lvPictures.selection(), (Rows{1, 3}));
    form->btnMoveDown.click();  // one is last already: nothing moves
    EXPECT_EQ(form->lvPictures.selection(), (Rows{1, 3}));
    form->btnRemove.click();
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"hill.gif", L"dune.gif"}));
    EXPECT_EQ(form->lvPictures.selection(), Rows{1});
}

// A drag as the list reports it: its start in a notification to the window, then the
// mouse over the list, which holds it, to the button's release.
TEST_F(StudioWindow, SelectedPicturesDraggedWithinTheListLandWhereTheyAreDropped) {
    fs::copy_file(base / "sea.jpg", base / "bay.jpg");
    addPictures({path("sea.jpg"), path("hill.gif"), path("bay.jpg")});
    form->lvPictures.select({0});
    const HWND list = form->lvPictures.handle();
    RECT last{};
    ASSERT_TRUE(ListView_GetItemRect(list, 2, &last, LVIR_BOUNDS));
    NMLISTVIEW start{};
    start.hdr = {list, static_cast<UINT_PTR>(::GetDlgCtrlID(list)), LVN_BEGINDRAG};
    start.iItem = 0;
    ::SendMessageW(form->handle(), WM_NOTIFY, start.hdr.idFrom, reinterpret_cast<LPARAM>(&start));
    EXPECT_EQ(::GetCapture(), list);
    ::SendMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, last.top + 1));
    ::SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(10, last.top + 1));  // upper half of the last
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"hill.gif", L"sea.jpg", L"bay.jpg"}));
    EXPECT_EQ(form->lvPictures.selection(), Rows{1});
    EXPECT_EQ(form->caption(), L"*Untitled - Glimmerbox Studio");

    ::SendMessageW(form->handle(), WM_NOTIFY, start.hdr.idFrom, reinterpret_cast<LPARAM>(&start));
    ::SendMessageW(list, WM_KEYDOWN, VK_ESCAPE, 0);  // given up: nothing moves
    ::SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(10, last.bottom + 40));
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"hill.gif", L"sea.jpg", L"bay.jpg"}));

    ::SendMessageW(form->handle(), WM_NOTIFY, start.hdr.idFrom, reinterpret_cast<LPARAM>(&start));
    ::SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(10, last.bottom + 40));  // below every row
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"hill.gif", L"bay.jpg", L"sea.jpg"}));
}

TEST_F(StudioWindow, OpenAndSaveAsKeepTheRecentFilesInTheRegistryAndTheFileMenu) {
    addPictures({path("sea.jpg")});
    type(form->edTitle, L"Sea");
    system.fileToSaveAnswer = path("Sea.scr");
    fileMenu(kSaveAs);
    system.fileToSaveAnswer = path("Hill & Dale.scr");
    fileMenu(kSaveAs);
    EXPECT_EQ(registryText(L"Recent1"), path("Hill & Dale.scr"));
    EXPECT_EQ(registryText(L"Recent2"), path("Sea.scr"));
    EXPECT_EQ(registryText(L"Recent3"), L"(none)");
    HMENU file = ::GetSubMenu(::GetMenu(form->handle()), 0);
    EXPECT_EQ(menuCaptions(file),
              (std::vector<std::wstring>{L"&New\tCtrl+N", L"&Open...\tCtrl+O", L"&Save\tCtrl+S",
                                         L"Save &As...\tCtrl+Shift+S", L"", L"Make &Installer...",
                                         L"&Cancel\tEsc", L"", L"&1 " + path("Hill && Dale.scr"),
                                         L"&2 " + path("Sea.scr"), L"", L"E&xit"}));

    // The next start reads them back, but not what no program of ours would have written.
    ::RegSetKeyValueW(HKEY_CURRENT_USER, kStudioKey, L"Recent2", REG_SZ, L"Sea.scr", 16);
    const std::wstring gone = path("Gone.scr");
    ::RegSetKeyValueW(HKEY_CURRENT_USER, kStudioKey, L"Recent3", REG_SZ, gone.c_str(),
                      static_cast<DWORD>((gone.size() + 1) * sizeof(wchar_t)));
    form = std::make_unique<TStudioWindow>(application);
    file = ::GetSubMenu(::GetMenu(form->handle()), 0);
    EXPECT_EQ(menuCaptions(file)[9], L"&2 " + gone);
    EXPECT_EQ(menuCaptions(file)[10], L"");

    fileMenu(9);  // gone since: a message, and it leaves the list
    EXPECT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_EQ(registryText(L"Recent2"), L"(none)");
    EXPECT_EQ(menuCaptions(file)[9], L"");
    fileMenu(8);
    EXPECT_EQ(form->caption(), L"Hill & Dale.scr - Glimmerbox Studio");
    system.filesToOpenAnswer = {path("Sea.scr")};
    fileMenu(kOpen);
    EXPECT_EQ(registryText(L"Recent1"), path("Sea.scr"));
    EXPECT_EQ(registryText(L"Recent2"), path("Hill & Dale.scr"));
}

// Playing needs no sound card to be tried: where it cannot play, a message says so.
TEST_F(StudioWindow, TheSoundPlaysAndStopsAndItsFileIsLetGoOf) {
    EXPECT_FALSE(form->btnSoundPlay.enabled());
    EXPECT_FALSE(form->btnSoundStop.enabled());
    system.filesToOpenAnswer = {path("chime.wav")};
    form->btnSound.click();
    ASSERT_TRUE(form->btnSoundPlay.enabled());
    form->btnSoundPlay.click();
    for (const auto& shown : system.messageBoxes) EXPECT_EQ(shown.text, L"chime.wav cannot be played here.");
    form->btnSoundStop.click();
    std::error_code inUse;
    EXPECT_TRUE(fs::remove(base / "chime.wav", inUse)) << inUse.message();
    form->btnSoundPlay.click();  // gone since: said, and nothing else happens
    ASSERT_FALSE(system.messageBoxes.empty());
    EXPECT_EQ(system.messageBoxes.back().text, L"chime.wav cannot be played here.");
    form->btnSoundClear.click();
    EXPECT_FALSE(form->btnSoundPlay.enabled());
}

TEST_F(StudioWindow, TheFitSizeIsCheckedAsTypedAndGoesWithItsCheckBox) {
    EXPECT_EQ(form->edFitSize.text(), L"3840 x 2160");
    type(form->edFitSize, L"1920 x");
    EXPECT_EQ(form->lblFitSizeFault.text(), L"fit size: width x height, each from 1 to 65500");
    type(form->edFitSize, L"1920 x 1080");
    EXPECT_EQ(form->lblFitSizeFault.text(), L"");
    EXPECT_EQ(form->document().document().photo.fit, (picture::Size{1920, 1080}));
    click(form->cbFitPhotos);
    EXPECT_FALSE(form->edFitSize.enabled());
    EXPECT_EQ(form->document().document().photo.fit, std::nullopt);
}

TEST_F(StudioWindow, TheCaptionMarksUnsavedChangesAndClosingAsksAboutThem) {
    EXPECT_EQ(form->caption(), L"Untitled - Glimmerbox Studio");
    form->close();  // nothing to lose: no question
    EXPECT_TRUE(system.choices.empty());
    EXPECT_FALSE(form->visible());

    form->show();
    type(form->edTitle, L"Sea");
    EXPECT_EQ(form->caption(), L"*Untitled - Glimmerbox Studio");
    system.choiceAnswer = IDCANCEL;
    form->close();
    ASSERT_EQ(system.choices.size(), 1u);
    const ui::ChoiceRequest& question = system.choices[0];
    EXPECT_EQ(question.question, L"Do you want to save the changes to Untitled?");
    EXPECT_EQ(question.caption, L"Glimmerbox Studio");
    EXPECT_EQ(question.buttons, (std::vector<std::pair<int, std::wstring>>{
                                    {IDYES, L"&Save"}, {IDNO, L"Do&n't Save"}, {IDCANCEL, L"Cancel"}}));
    EXPECT_EQ(question.defaultButton, IDYES);
    EXPECT_EQ(question.owner, form->handle());
    EXPECT_TRUE(form->visible());

    // Save, but the Save As dialog is cancelled: the window stays.
    system.choiceAnswer = IDYES;
    system.fileToSaveAnswer.reset();
    fileMenu(kNew);
    EXPECT_EQ(system.fileRequests.size(), 1u);
    EXPECT_EQ(form->edTitle.text(), L"Sea");

    system.choiceAnswer = IDNO;
    fileMenu(kNew);
    EXPECT_EQ(form->edTitle.text(), L"");
    EXPECT_EQ(form->caption(), L"Untitled - Glimmerbox Studio");
}

TEST_F(StudioWindow, AnswerSaveWritesTheSaverBeforeClosing) {
    addPictures({path("sea.jpg")});
    type(form->edTitle, L"Sea");
    system.choiceAnswer = IDYES;
    system.fileToSaveAnswer = path("Sea.scr");
    fileMenu(kExit);
    EXPECT_TRUE(fs::exists(base / "Sea.scr"));
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(system.endRequests, 1);
}

TEST_F(StudioWindow, ACancelledSaveLeavesTheEarlierFileAndTheWindowAnswersWhileItRuns) {
    addPictures({path("sea.jpg")});
    type(form->edTitle, L"Sea");
    system.fileToSaveAnswer = path("Sea.scr");
    fileMenu(kSaveAs);
    const auto earlier = bytesOf(base / "Sea.scr");
    ASSERT_FALSE(earlier.empty());
    // A picture large enough that the save is still running when Cancel comes.
    ASSERT_TRUE(media::writeFile(base / "wide.bmp",
                                 media::encode(media::Bmp{media::Canvas::solid(4000, 2500, {9, 8, 7})})));
    addPictures({path("wide.bmp")});
    WorkSeen work;
    application.setMessageHook([&](MSG&, bool&) {
        if (!work.seen) cancelWork(work);
    });
    fileMenu(kSave);
    application.setMessageHook({});
    EXPECT_TRUE(work.seen);
    EXPECT_EQ(work.status.rfind(L"Saving Sea.scr... ", 0), 0U) << work.status;
    EXPECT_FALSE(work.titleEnabled);
    EXPECT_FALSE(work.cancelGreyed);
    EXPECT_EQ(bytesOf(base / "Sea.scr"), earlier);
    // Neither the temporary file nor the spool of converted pictures stays.
    expectNoWorkLeft();
    EXPECT_TRUE(system.messageBoxes.empty());  // a cancel is no failure
    EXPECT_EQ(form->caption(), L"*Sea.scr - Glimmerbox Studio");
    expectEditableAgain();
}

// Make Installer runs on the worker as a save does: the installer is made, and one
// cancelled while it is being made leaves the earlier one and nothing of its work behind.
TEST_F(StudioWindow, MakeInstallerRunsOffTheWindowsThreadAndACancelKeepsTheEarlierInstaller) {
    addPictures({path("sea.jpg")});
    type(form->edTitle, L"Sea");
    system.fileToSaveAnswer = path("Sea.scr");
    fileMenu(kSaveAs);
    const fs::path installer = base / "Sea Setup.exe";
    bool cancel = false;
    WorkSeen work;
    application.setMessageHook([&](MSG&, bool&) {
        // Make, as proposed, while the dialog shows; then Cancel once the work is under way.
        if (HWND dialog = ::FindWindowW(nullptr, L"Make Installer"); dialog && ::IsWindowVisible(dialog)) {
            ::SendMessageW(::FindWindowExW(dialog, nullptr, nullptr, L"Make"), BM_CLICK, 0, 0);
            return;
        }
        if (cancel && !work.seen && form->sbStatus.text().rfind(L"Making ", 0) == 0) cancelWork(work);
    });
    fileMenu(kMakeInstaller);
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_EQ(system.messageBoxes[0].text, L"The installer " + installer.wstring() + L" was made.");
    const auto earlier = bytesOf(installer);
    ASSERT_FALSE(earlier.empty());

    // A picture large enough that the installer is still being made when Cancel comes.
    ASSERT_TRUE(media::writeFile(base / "wide.bmp",
                                 media::encode(media::Bmp{media::Canvas::solid(4000, 2500, {9, 8, 7})})));
    addPictures({path("wide.bmp")});
    cancel = true;
    fileMenu(kMakeInstaller);
    application.setMessageHook({});
    EXPECT_TRUE(work.seen);
    EXPECT_EQ(work.status.rfind(L"Making Sea Setup.exe... ", 0), 0U) << work.status;
    EXPECT_FALSE(work.titleEnabled);
    EXPECT_FALSE(work.cancelGreyed);
    EXPECT_EQ(bytesOf(installer), earlier);
    EXPECT_EQ(system.messageBoxes.size(), 1u);  // a cancel is no failure
    // Neither a temporary file beside the installer nor the saver made for it stays.
    expectNoWorkLeft();
    expectEditableAgain();
}

// A refused installer is reported, and the dialog comes back with what was typed in it.
TEST_F(StudioWindow, AnInstallerRefusedIsReportedAndTheDialogComesBack) {
    addPictures({path("sea.jpg")});
    type(form->edTitle, L"Sea");
    std::vector<std::wstring> shown;  // the installer field each time the dialog shows
    application.setMessageHook([&](MSG&, bool&) {
        HWND dialog = ::FindWindowW(nullptr, L"Make Installer");
        if (!dialog || !::IsWindowVisible(dialog)) return;
        // The fields in the order they are made: installer, saver file name, title.
        HWND installer = ::FindWindowExW(dialog, nullptr, L"Edit", nullptr);
        HWND title = ::FindWindowExW(dialog, ::FindWindowExW(dialog, installer, L"Edit", nullptr),
                                     L"Edit", nullptr);
        wchar_t text[MAX_PATH] = {};
        ::GetWindowTextW(installer, text, MAX_PATH);
        shown.push_back(text);
        if (shown.size() == 1) {
            ::SetWindowTextW(installer, path("Sea Setup.exe").c_str());
            ::SetWindowTextW(title, L"");  // refused
            ::SendMessageW(::FindWindowExW(dialog, nullptr, nullptr, L"Make"), BM_CLICK, 0, 0);
        } else {
            ::SendMessageW(::FindWindowExW(dialog, nullptr, nullptr, L"Cancel"), BM_CLICK, 0, 0);
        }
    });
    fileMenu(kMakeInstaller);
    application.setMessageHook({});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], L"");  // nothing to propose: the saver is not saved yet
    EXPECT_EQ(shown[1], path("Sea Setup.exe"));
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_EQ(system.messageBoxes[0].text,
              L"The installer was not made: installer title: must not be empty");
    EXPECT_FALSE(fs::exists(base / "Sea Setup.exe"));
}

TEST_F(StudioWindow, AFaultIsShownAtItsFieldAndNothingIsSaved) {
    addPictures({path("sea.jpg")});
    type(form->edTitle, std::wstring(33, L'a'));
    EXPECT_EQ(form->lblTitleFault.text(), L"title: 33 characters, at most 32 fit");
    system.fileToSaveAnswer = path("Long.scr");
    fileMenu(kSave);
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_EQ(system.messageBoxes[0].text,
              L"Long.scr was not saved: title: 33 characters, at most 32 fit");
    EXPECT_FALSE(fs::exists(base / "Long.scr"));
    type(form->edTitle, L"Fine");
    EXPECT_EQ(form->lblTitleFault.text(), L"");
}

TEST_F(StudioWindow, ASavedSaverOpensWithEverythingAndSavesTheSameBytes) {
    addPictures({path("sea.jpg"), path("hill.gif")});
    type(form->edTitle, L"Caf\u00E9 by the sea");
    type(form->mmDescription, L"First line\r\nSecond line");
    type(form->edUrl, L"https://example.org/");
    type(form->seSeconds, L"12");
    click(form->cbStretch);
    click(form->cbLoop);
    system.colorAnswer = RGB(10, 20, 30);
    form->swGradientStop.click();
    EXPECT_EQ(system.colorRequests, std::vector<COLORREF>{RGB(0, 0, 0)});
    system.filesToOpenAnswer = {path("hill.gif")};
    form->btnBackground.click();
    system.filesToOpenAnswer = {path("chime.wav")};
    form->btnSound.click();
    EXPECT_EQ(form->lblSoundName.text(), L"chime.wav");
    form->cbxCodePage.select(1);
    ::SendMessageW(form->handle(), WM_COMMAND,
                   MAKEWPARAM(::GetDlgCtrlID(form->cbxCodePage.handle()), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(form->cbxCodePage.handle()));
    system.fileToSaveAnswer = path("Sea.scr");
    pressWith(VK_CONTROL, 'S');  // no file yet: Save asks where
    ASSERT_TRUE(fs::exists(base / "Sea.scr"));
    EXPECT_EQ(system.fileRequests.back().fileName, L"Caf\u00E9 by the sea.scr");
    EXPECT_EQ(form->caption(), L"Sea.scr - Glimmerbox Studio");

    system.filesToOpenAnswer = {path("Sea.scr")};
    fileMenu(kNew);
    fileMenu(kOpen);
    EXPECT_EQ(form->caption(), L"Sea.scr - Glimmerbox Studio");
    EXPECT_EQ(form->edTitle.text(), L"Caf\u00E9 by the sea");
    EXPECT_EQ(form->mmDescription.text(), L"First line\r\nSecond line");
    EXPECT_EQ(form->edUrl.text(), L"https://example.org/");
    EXPECT_EQ(form->seSeconds.value(), 12);
    EXPECT_TRUE(form->cbStretch.checked());
    EXPECT_FALSE(form->cbLoop.checked());
    EXPECT_FALSE(form->cbMute.checked());
    EXPECT_EQ(form->lvPictures.rowCount(), 2);
    EXPECT_EQ(form->lvPictures.cell(1, 1), L"GIF");
    EXPECT_EQ(form->swGradientStart.color(), RGB(0, 0, 0));
    EXPECT_EQ(form->swGradientStop.color(), RGB(10, 20, 30));
    EXPECT_EQ(form->lblBackgroundName.text(), L"background.gif");  // as taken apart
    EXPECT_EQ(form->lblSoundName.text(), L"sound.wav");
    // A saver file does not say which code page its texts are in: they are read as
    // Windows-1252.
    EXPECT_EQ(form->cbxCodePage.selected(), 0);
    EXPECT_TRUE(system.messageBoxes.empty());

    system.fileToSaveAnswer = path("Again.scr");
    fileMenu(kSaveAs);
    EXPECT_EQ(bytesOf(base / "Again.scr"), bytesOf(base / "Sea.scr"));
}

TEST_F(StudioWindow, ABackgroundOrSoundTheSaverCannotUseIsRefusedAndClearedOnRequest) {
    EXPECT_EQ(form->lblBackgroundName.text(), L"None");
    system.filesToOpenAnswer = {path("notes.txt")};
    form->btnBackground.click();
    form->btnSound.click();
    ASSERT_EQ(system.messageBoxes.size(), 2u);
    EXPECT_EQ(system.messageBoxes[1].text,
              path("notes.txt") + L": unknown sound type \".txt\" (use .mid, .mp3 or .wav)");
    EXPECT_EQ(form->lblBackgroundName.text(), L"None");
    EXPECT_EQ(form->lblSoundName.text(), L"None");
    EXPECT_EQ(form->caption(), L"Untitled - Glimmerbox Studio");

    system.filesToOpenAnswer = {path("sea.jpg")};
    form->btnBackground.click();
    EXPECT_EQ(form->lblBackgroundName.text(), L"sea.jpg");
    form->btnBackgroundClear.click();
    EXPECT_EQ(form->lblBackgroundName.text(), L"None");
}

// The background's thumbnail stands beside its name: the picture itself, small, made off
// the window's thread; gone once the background is cleared.
TEST_F(StudioWindow, TheBackgroundsThumbnailAppearsBesideItsNameAndGoesWhenCleared) {
    EXPECT_FALSE(form->imgBackground.image());
    system.filesToOpenAnswer = {path("sea.jpg")};
    form->btnBackground.click();
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(form->imgBackground.image()); }));
    const ui::Dib& thumbnail = form->imgBackground.image();
    EXPECT_EQ(thumbnail.size(), (picture::Size{21, 16}));  // 64 x 48 in the 22 x 16 box
    const std::uint32_t centre = thumbnail.row(8)[10];
    EXPECT_NEAR(static_cast<int>((centre >> 8) & 0xFF), 120, 8);
    EXPECT_NEAR(static_cast<int>(centre & 0xFF), 200, 8);
    form->btnBackgroundClear.click();
    EXPECT_FALSE(form->imgBackground.image());
}

TEST_F(StudioWindow, F5RunsTheSaverAsItIsFullScreenAndItsFileGoesWhenTheRunEnds) {
    form->lvPictures.setFocus();
    pressWith(VK_CONTROL, VK_F5);  // Ctrl+F5 is no command
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_F5, 0);
    application.processMessages();
    ASSERT_EQ(system.messageBoxes.size(), 1u);  // nothing to show yet
    EXPECT_EQ(system.messageBoxes[0].text,
              L"The saver cannot be shown: title: must not be empty");

    addPictures({path("sea.jpg")});
    type(form->edTitle, L"Sea");
    const ui::OwnedHandle running(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    system.programStarter = [&] {
        HANDLE copy = nullptr;
        ::DuplicateHandle(::GetCurrentProcess(), running.get(), ::GetCurrentProcess(), &copy, 0,
                          FALSE, DUPLICATE_SAME_ACCESS);
        return ui::OwnedHandle(copy);
    };
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_F5, 0);
    application.processMessages();
    ASSERT_EQ(system.programStarts.size(), 1u);
    const fs::path saver = system.programStarts[0].first;
    EXPECT_EQ(system.programStarts[0].second, L"/s");
    EXPECT_EQ(saver.parent_path().parent_path(), base / "temp");
    EXPECT_TRUE(fs::exists(saver));
    EXPECT_EQ(form->caption(), L"*Untitled - Glimmerbox Studio");  // still not saved

    ::SetEvent(running.get());  // the run ends
    for (int i = 0; i < 100 && fs::exists(saver.parent_path()); ++i) {
        application.processMessages();
        ::Sleep(20);
    }
    EXPECT_FALSE(fs::exists(saver.parent_path()));
}

TEST_F(StudioWindow, AFileTheReadersRefuseIsReportedAndTheDocumentStays) {
    type(form->edTitle, L"Kept");
    system.choiceAnswer = IDNO;  // to the question about unsaved changes
    system.filesToOpenAnswer = {path("sea.jpg")};
    fileMenu(kOpen);
    EXPECT_EQ(system.choices.size(), 1u);
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_NE(system.messageBoxes[0].text.find(L"sea.jpg: not a valid saver file"),
              std::wstring::npos)
        << system.messageBoxes[0].text;
    EXPECT_EQ(form->edTitle.text(), L"Kept");
}

// The live preview: the saver's own background and picture controls in the primary
// screen's shape, following the document at once; Play, Pause and Next.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// What a window shows, read the way it paints itself.
struct Shot {
    explicit Shot(HWND window) : image(ui::clientSize(window).width, ui::clientSize(window).height) {
        ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.dc()), PRF_CLIENT);
    }
    COLORREF at(int x, int y) const {
        const std::uint32_t pixel = image.row(y)[x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    ui::Dib image;
};

picture::Rect asRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

struct Pixel {
    int x, y;
    COLORREF color;
};

void expectPixels(const Shot& shot, const char* what, std::initializer_list<Pixel> pixels) {
    for (const Pixel& p : pixels)
        EXPECT_EQ(shot.at(p.x, p.y), p.color) << what << ", at " << p.x << "," << p.y;
}

// The preview's figures are those of the primary screen the test names, a 16:9 one
// unless it says otherwise: the show is laid out for that screen, not for the pane.
struct Preview : StudioWindow {
    picture::Rect primary{0, 0, 1600, 900};
    void SetUp() override {
        system.monitorLayout = {primary};
        StudioWindow::SetUp();
    }

    // A picture as a GIF of the colours in `palette`: its pixels come back exactly.
    std::wstring picture(const char* name, const media::Canvas& canvas,
                         std::vector<COLORREF> palette) {
        std::vector<media::Rgb> colours;
        for (COLORREF c : palette) colours.push_back({GetRValue(c), GetGValue(c), GetBValue(c)});
        if (colours.size() < 2) colours.push_back({0, 0, 0});
        EXPECT_TRUE(media::writeFile(base / name, media::encode(media::Gif{canvas, colours, {}})));
        return (base / name).wstring();
    }
    std::wstring picture(const char* name, int width, int height, COLORREF color) {
        const media::Rgb rgb{GetRValue(color), GetGValue(color), GetBValue(color)};
        return picture(name, media::Canvas::solid(width, height, rgb), {color});
    }
    void setGradient(ui::ColorSwatch& swatch, COLORREF color) {
        system.colorAnswer = color;
        swatch.click();
    }
    Shot screen() const { return Shot(form->pnPreview.screen().Picture.window()); }
    // Runs the message loop until the picture asked for last is on screen.
    void settle() {
        const DWORD deadline = ::GetTickCount() + 20000;
        do {
            application.processMessages();
            ::Sleep(1);
        } while (form->preview().rendering() && ::GetTickCount() < deadline);
        application.processMessages();
        EXPECT_FALSE(form->preview().rendering());
    }
    // Runs the message loop, one message at a time, until nothing is rendering and `probe`
    // shows `wanted`; the colours it showed after each message.
    std::set<COLORREF> settleOn(const std::function<COLORREF()>& probe, COLORREF wanted) {
        std::set<COLORREF> seen;
        const DWORD deadline = ::GetTickCount() + 20000;
        while ((form->preview().rendering() || probe() != wanted) && ::GetTickCount() < deadline) {
            MSG message;
            while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
                seen.insert(probe());
            }
            ::Sleep(1);
        }
        return seen;
    }
};

// A 4:3 primary screen of 1024 x 768 in the 400 x 257 pane: a screen of 343 x 257 at
// 28, 0, everything on it scaled by 343 / 1024 across and 257 / 768 down.
struct XgaPreview : Preview {
    XgaPreview() { primary = {0, 0, 1024, 768}; }
};

TEST_F(Preview, ThePaneShowsThePrimaryScreensShapeAndGrowsWithTheWindow) {
    // 400 x 257 at 96 dpi: a 16:9 screen of 400 x 225, black bars above and below.
    EXPECT_EQ(asRect(form->pnPreview.screenRect()), (picture::Rect{0, 16, 400, 241}));
    EXPECT_EQ(ui::clientSize(form->pnPreview.screen().Bg.window()), (picture::Size{400, 225}));
    EXPECT_EQ(Shot(form->pnPreview.handle()).at(180, 5), RGB(0, 0, 0));
    const RECT window = form->bounds();
    form->setBounds(window.left, window.top, window.right - window.left + 160,
                    window.bottom - window.top + 80);  // within the test screen
    application.processMessages();
    // 560 x 337: now the screen is as wide as the pane.
    EXPECT_EQ(asRect(form->pnPreview.screenRect()), (picture::Rect{0, 11, 560, 326}));
    EXPECT_EQ(ui::clientSize(form->pnPreview.screen().Picture.window()), (picture::Size{560, 315}));
}

// The whole show shrunk as a photograph of the screen would be: an 800 x 600 picture
// centred on the 1024 x 768 screen lies at 112, 84 - 912, 684 there, here at
// 37.5, 28.1 - 305.5, 228.9, rounded. Red round it, from a gradient of red to red.
TEST_F(XgaPreview, TheGradientAndAPictureCentredStretchedAndKeptInProportionAreTheScreensShrunk) {
    EXPECT_EQ(asRect(form->pnPreview.screenRect()), (picture::Rect{28, 0, 371, 257}));
    setGradient(form->swGradientStart, kRed);
    setGradient(form->swGradientStop, kBlue);
    {
        // Proportional as it is: each row the colour of the screen's row it stands for.
        const Shot gradient = screen();
        const auto bands = picture::gradientBands(kRed, kBlue, 768);
        for (int y : {0, 64, 128, 200, 256}) {
            const int screenRow = (2 * y + 1) * 768 / (2 * 257);
            const auto band = std::ranges::find_if(
                bands, [&](const picture::GradientBand& b) { return screenRow < b.bottom; });
            const COLORREF shown = gradient.at(171, y);
            EXPECT_NEAR(GetRValue(shown), GetRValue(band->color), 2) << "row " << y;
            EXPECT_NEAR(GetBValue(shown), GetBValue(band->color), 2) << "row " << y;
        }
    }
    setGradient(form->swGradientStop, kRed);  // plain red round the picture from here on
    addPictures({picture("photo.gif", 800, 600, kGreen)});
    settle();
    const struct {
        const char* mode;
        std::vector<ui::CheckBox*> toggled;
        RECT placed;
    } steps[] = {
        {"centred, whole", {}, {38, 28, 305, 229}},
        {"stretched", {&form->cbStretch}, {0, 0, 343, 257}},
        {"kept in proportion, smaller than the screen: as centred",
         {&form->cbStretch, &form->cbKeepProportions}, {38, 28, 305, 229}},
    };
    for (const auto& step : steps) {
        for (ui::CheckBox* box : step.toggled) click(*box);
        settle();
        const Shot shot = screen();
        const RECT p = step.placed;
        for (const auto& [x, y] : {std::pair{p.left, p.top}, {p.right - 1, p.bottom - 1}})
            EXPECT_EQ(shot.at(x, y), kGreen) << step.mode << " inside at " << x << "," << y;
        // Round it, where the screen shows round it.
        const struct {
            bool there;
            int x, y;
        } outside[] = {{p.top > 0, 171, p.top - 1},
                       {p.left > 0, p.left - 1, 128},
                       {p.right < 343, p.right, 128},
                       {p.bottom < 257, 171, p.bottom}};
        for (const auto& o : outside) {
            if (!o.there) continue;
            EXPECT_EQ(shot.at(o.x, o.y), kRed) << step.mode << " at " << o.x << "," << o.y;
        }
    }
}

// A converted picture shows as the saver will have it: its transparency composed over the
// gradient's start colour, not showing the gradient, and composed anew when that changes.
TEST_F(Preview, AConvertedPicturesTransparencyShowsTheGradientsStartColour) {
    setGradient(form->swGradientStart, kGreen);
    setGradient(form->swGradientStop, kRed);
    click(form->cbStretch);
    const auto& png = kFixtures.at("clear-half.png");  // left half blue, right half clear
    ASSERT_TRUE(media::writeFile(base / "clear-half.jpg", png));  // named as it is not
    addPictures({path("clear-half.jpg")});
    EXPECT_EQ(form->preview().shown(), 0);
    settle();
    EXPECT_EQ(screen().at(90, 100), kBlue);
    EXPECT_EQ(screen().at(270, 100), kGreen);
    setGradient(form->swGradientStart, RGB(255, 255, 255));
    settle();
    EXPECT_EQ(screen().at(90, 100), kBlue);
    EXPECT_EQ(screen().at(270, 100), RGB(255, 255, 255));
}

// A photo that fitting shrinks shows at its fitted size, centred: 178 x 100 of a photo of
// 3200 x 1800 that would cover the whole screen at its own size; in the pane the screen's
// 711, 400 - 889, 500 are 178, 100 - 222, 125.
TEST_F(Preview, APhotoTheFitShrinksIsCentredAtItsFittedSize) {
    setGradient(form->swGradientStart, kRed);
    setGradient(form->swGradientStop, kRed);
    type(form->edFitSize, L"400 x 100");
    ASSERT_TRUE(media::writeFile(
        base / "large.jpg", media::encode(media::Jpeg{media::Canvas::solid(3200, 1800, {0, 255, 0})})));
    addPictures({path("large.jpg")});
    settle();
    const Shot shot = screen();
    EXPECT_EQ(shot.at(200, 30), kRed);
    EXPECT_EQ(shot.at(200, 98), kRed);
    EXPECT_EQ(shot.at(200, 127), kRed);
    const COLORREF inside = shot.at(200, 112);
    EXPECT_LT(GetRValue(inside), 16);
    EXPECT_GT(GetGValue(inside), 240);
}

// Kept in proportion and stretched, a 2:1 picture fills the screen's width: on the
// screen 0, 128 - 1024, 640; here 0, 42.8 - 343, 214.2.
TEST_F(XgaPreview, AWidePictureFittedToTheScreenLiesAsOnTheScreen) {
    setGradient(form->swGradientStart, kRed);
    setGradient(form->swGradientStop, kRed);
    click(form->cbStretch);
    click(form->cbKeepProportions);
    addPictures({picture("wide.gif", 400, 200, kGreen)});
    settle();
    expectPixels(screen(), "fitted",
                 {{0, 43, kGreen}, {342, 213, kGreen}, {171, 42, kRed}, {171, 214, kRed}});
}

// Larger than the screen and centred, a picture is cut as the screen cuts it: the pane
// shows its middle, the screen's size of it, shrunk, and nothing of its border. Kept in
// proportion it is shrunk to fit instead, border and all. The middle is red to a quarter
// of the screen's width, green after it: 85.75 across in the pane.
TEST_F(XgaPreview, APictureLargerThanTheScreenIsCutAsOnTheScreen) {
    const media::Rgb blue{0, 0, 255}, red{255, 0, 0}, green{0, 255, 0};
    const auto framed = media::Canvas::drawn(2048, 1536, [&](int x, int y) {
        if (x < 512 || x >= 1536 || y < 384 || y >= 1152) return blue;
        return x < 768 ? red : green;
    });
    addPictures({picture("large.gif", framed, {kBlue, kRed, kGreen})});
    settle();
    expectPixels(screen(), "centred", {{0, 0, kRed}, {84, 128, kRed}, {0, 256, kRed},
                                       {87, 128, kGreen}, {342, 0, kGreen}, {342, 256, kGreen}});
    // Shrunk to the screen, a quarter on each side is border: the middle spans
    // 85.75 .. 257.25 across, its red and green meeting at 128.6.
    click(form->cbKeepProportions);
    settle();
    expectPixels(screen(), "kept", {{0, 0, kBlue}, {342, 256, kBlue}, {84, 128, kBlue},
                                    {100, 128, kRed}, {171, 128, kGreen}, {171, 60, kBlue}});
}

// The background picture's tiles shrink with the screen: tile i of the 64 x 64 picture
// lies at 64 i on the screen, so at 21.4 i here; each quarter of every tile shows its own
// colour where the screen's would.
TEST_F(XgaPreview, TheBackgroundsTilesShrinkWithTheScreen) {
    const COLORREF kWhite = RGB(255, 255, 255);
    ASSERT_TRUE(media::writeFile(
        base / "tile.bmp",
        media::encode(media::Bmp{media::Canvas::quarters(64, 64, {255, 0, 0}, {0, 255, 0},
                                                         {0, 0, 255}, {255, 255, 255})})));
    system.filesToOpenAnswer = {path("tile.bmp")};
    form->btnBackground.click();
    settle();
    const Shot shot = Shot(form->pnPreview.screen().Bg.window());
    int wrong = 0;
    std::string first;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 16; ++column) {
            const struct {
                int dx, dy;
                COLORREF color;
            } quarters[] = {{16, 16, kRed}, {48, 16, kGreen}, {16, 48, kBlue}, {48, 48, kWhite}};
            for (const auto& q : quarters) {
                const int x = (column * 64 + q.dx) * 343 / 1024, y = (row * 64 + q.dy) * 257 / 768;
                if (shot.at(x, y) == q.color) continue;
                if (wrong++ == 0)
                    first = "tile " + std::to_string(column) + "," + std::to_string(row) +
                            " at " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first at " << first;
}

// Nor for the background picture, decoded and shrunk off the window's thread: the one
// before stays until the message loop has run; one chosen and then replaced or cleared
// before it was shown never shows; closing the window while one decodes ends its work.
TEST_F(Preview, TheBackgroundIsDecodedOffTheWindowsThreadAndOnlyTheLatestShows) {
    setGradient(form->swGradientStart, kRed);
    setGradient(form->swGradientStop, kRed);
    const std::wstring green = picture("green.gif", 64, 64, kGreen);
    const std::wstring blue = picture("blue.gif", 64, 64, kBlue);
    const auto backdrop = [&] { return Shot(form->pnPreview.screen().Bg.window()).at(100, 100); };
    const auto choose = [&](const std::wstring& file) {
        system.filesToOpenAnswer = {file};
        form->btnBackground.click();
    };
    choose(green);
    EXPECT_EQ(backdrop(), kRed) << "shown before the message loop ran";
    // Time for it to be rendered, waiting for the message loop (when the machine is
    // slower, it is passed over before it is rendered instead).
    ::Sleep(300);
    choose(blue);
    const std::set<COLORREF> seen = settleOn(backdrop, kBlue);
    EXPECT_EQ(backdrop(), kBlue);
    EXPECT_EQ(seen, (std::set<COLORREF>{kRed, kBlue})) << "a replaced background showed";

    choose(green);
    form->btnBackgroundClear.click();
    settle();
    EXPECT_EQ(backdrop(), kRed) << "cleared while the next one decoded";
    EXPECT_FALSE(form->pnPreview.screen().Bg.showsTexture());

    ASSERT_TRUE(media::writeFile(
        base / "large.jpg", media::encode(media::Jpeg{media::Canvas::solid(4000, 3000, {0, 0, 255})})));
    choose(path("large.jpg"));
    EXPECT_TRUE(form->preview().rendering());
    form.reset();  // waits for the decoding to end, and nothing of it arrives afterwards
    application.processMessages();
}

// The window never waits for a picture: it shows once the message loop has run, the
// picture before it staying until then; a picture asked for and then passed over before
// it was ready never shows; a resize of the pane renders anew off the window's thread.
TEST_F(Preview, PicturesAreDecodedOffTheWindowsThreadAndOnlyTheLatestShows) {
    click(form->cbStretch);  // each picture fills the screen
    addPictures({picture("red.gif", 800, 600, kRed), picture("green.gif", 800, 600, kGreen),
                 picture("blue.gif", 800, 600, kBlue)});
    const auto centre = [&] { return screen().at(180, 100); };
    EXPECT_EQ(form->preview().shown(), 0);
    EXPECT_EQ(centre(), RGB(0, 0, 0)) << "shown before the message loop ran";
    // Time for the first picture to be rendered, its frame waiting for the message loop
    // (when the machine is slower, it is passed over before it is rendered instead).
    ::Sleep(300);
    form->btnNext.click();
    form->btnNext.click();
    EXPECT_EQ(form->preview().shown(), 2);
    const std::set<COLORREF> seen = settleOn(centre, kBlue);
    EXPECT_EQ(centre(), kBlue);
    EXPECT_EQ(seen, (std::set<COLORREF>{RGB(0, 0, 0), kBlue})) << "a passed-over picture showed";

    const RECT window = form->bounds();
    form->setBounds(window.left, window.top, window.right - window.left + 200,
                    window.bottom - window.top + 80);
    EXPECT_TRUE(form->preview().rendering()) << "the resize waited for the picture";
    settle();
    const Shot resized = screen();  // 560 x 315 now
    EXPECT_EQ(resized.at(0, 0), kBlue);
    EXPECT_EQ(resized.at(559, 314), kBlue);

    click(form->cbStretch);
    form.reset();  // while a picture is decoded: its thread is stopped and joined
}

// A file that fails to decode when its turn comes is passed over, as the saver passes
// over it, and not asked for again.
TEST_F(Preview, APictureThatFailsToDecodeIsPassedOver) {
    click(form->cbStretch);
    addPictures({picture("green.gif", 8, 8, kGreen), picture("spoilt.gif", 8, 8, kRed)});
    settle();
    ASSERT_TRUE(media::writeFile(base / "spoilt.gif", {'G', 'I', 'F', '8', '9', 'a'}));
    form->btnNext.click();
    EXPECT_EQ(form->preview().shown(), 1);
    settle();
    EXPECT_EQ(form->preview().shown(), 0);
    EXPECT_EQ(screen().at(180, 100), kGreen);
    form->btnNext.click();  // the spoilt one is not tried again
    EXPECT_FALSE(form->preview().rendering());
    EXPECT_EQ(form->preview().shown(), 0);
}

TEST_F(Preview, PlayPauseNextAndAnEditOfTheListUnderThePictureOnScreen) {
    click(form->cbStretch);  // each picture fills the screen
    addPictures({picture("red.gif", 8, 8, kRed), picture("green.gif", 8, 8, kGreen),
         picture("blue.gif", 8, 8, kBlue)});
    const auto centre = [&] {
        settle();
        return screen().at(180, 100);
    };
    EXPECT_EQ(form->preview().shown(), 0);
    EXPECT_EQ(centre(), kRed);
    EXPECT_TRUE(form->preview().playing());
    EXPECT_EQ(form->preview().interval(), 5000u);

    form->btnNext.click();
    EXPECT_EQ(form->preview().shown(), 1);
    EXPECT_EQ(centre(), kGreen);

    form->btnPlay.click();
    EXPECT_FALSE(form->preview().playing());
    EXPECT_EQ(form->btnPlay.text(), L"Play");
    form->btnPlay.click();
    EXPECT_TRUE(form->preview().playing());
    EXPECT_EQ(form->btnPlay.text(), L"Pause");

    // The picture on screen removed: the one that took its place shows.
    form->lvPictures.select({1});
    form->btnRemove.click();
    EXPECT_EQ(form->preview().shown(), 1);
    EXPECT_EQ(centre(), kBlue);
    // Moved up, it stays on screen; Next goes round to the first.
    form->lvPictures.select({1});
    form->btnMoveUp.click();
    EXPECT_EQ(form->preview().shown(), 0);
    form->btnNext.click();
    EXPECT_EQ(centre(), kRed);

    type(form->seSeconds, L"2");
    EXPECT_EQ(form->preview().interval(), 2000u);

    form->lvPictures.select({0});
    form->btnRemove.click();
    form->btnRemove.click();
    EXPECT_EQ(form->preview().shown(), std::nullopt);
    EXPECT_EQ(centre(), RGB(0, 0, 0));  // the default gradient, black, alone
}

}  // namespace

namespace {

// Adding never waits for thumbnails: rows come at once, each thumbnail when it is made,
// and a moved row keeps its own.
TEST_F(StudioWindow, ThumbnailsComeAfterAddingAndFollowTheirRows) {
    ASSERT_TRUE(media::writeFile(
        path("large.bmp"), media::encode(media::Bmp{media::Canvas::solid(2400, 1800, {90, 40, 20})})));
    addPictures({path("large.bmp")});
    EXPECT_FALSE(form->lvPictures.hasImage(0));  // handed over only through messages
    addPictures({path("sea.jpg"), path("hill.gif")});
    ASSERT_EQ(form->lvPictures.rowCount(), 3);

    const auto allShown = [&] {
        for (int row = 0; row < form->lvPictures.rowCount(); ++row)
            if (!form->lvPictures.hasImage(row)) return false;
        return true;
    };
    EXPECT_TRUE(waitUntil(allShown));
    form->btnMoveUp.click();  // hill.gif, the row selected, up: the rows are set again
    EXPECT_EQ(names(), (std::vector<std::wstring>{L"large.bmp", L"hill.gif", L"sea.jpg"}));
    EXPECT_TRUE(allShown());
}

// On a monitor of another DPI the thumbnails are made again at its size, the
// background's too, and the rows are tall enough for them.
TEST_F(StudioWindow, ThumbnailsAreMadeAgainAtANewDpi) {
    ASSERT_TRUE(media::writeFile(
        path("large.bmp"), media::encode(media::Bmp{media::Canvas::solid(800, 600, {90, 40, 20})})));
    addPictures({path("large.bmp"), path("sea.jpg")});
    system.filesToOpenAnswer = {path("sea.jpg")};
    form->btnBackground.click();
    const auto imageSize = [&] {
        const HIMAGELIST images = ListView_GetImageList(form->lvPictures.handle(), LVSIL_SMALL);
        int width = 0, height = 0;
        ImageList_GetIconSize(images, &width, &height);
        return picture::Size{width, height};
    };
    const auto rowHeight = [&] {
        RECT row{};
        ListView_GetItemRect(form->lvPictures.handle(), 0, &row, LVIR_BOUNDS);
        return static_cast<int>(row.bottom - row.top);
    };
    for (const int dpi : {96, 144, 96}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        if (dpi != form->dpi()) sendDpiChange(*form, dpi);
        const picture::Size box = picture::thumbnailBox(dpi);
        EXPECT_EQ(imageSize(), box);
        EXPECT_GE(rowHeight(), box.height);
        // A 4:3 background fills the height of its box: 16 pixels at 96 dpi.
        const int backgroundHeight = picture::scaleToDpi(16, dpi);
        EXPECT_TRUE(waitUntil([&] {
            return form->lvPictures.hasImage(0) && form->lvPictures.hasImage(1) &&
                   form->imgBackground.image().size().height == backgroundHeight;
        }));
    }
}

// The longest texts each column shows: a file name as the demo's, a converted kind, a
// large picture's pixels and size. Each fits beside the list's margins (and in the first
// column the thumbnail) at both DPIs.
TEST_F(StudioWindow, TheListsColumnsHoldTheirTexts) {
    form->lvPictures.setRows({{L"01-sunrise.bmp", L"PNG, to JPEG", L"12000 x 9000", L"123,456 KB"},
                              {L"02-waves.jpeg", L"HEIF, to JPEG", L"4000 x 3000", L"12.5 MB"}});
    const HWND list = form->lvPictures.handle();
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        sendDpiChange(*form, dpi);
        const int margins = picture::scaleToDpi(12, dpi);
        for (int row = 0; row < form->lvPictures.rowCount(); ++row)
            for (int column = 0; column < 4; ++column) {
                const std::wstring text = form->lvPictures.cell(row, column);
                RECT label{};
                label.top = column;
                label.left = LVIR_LABEL;
                ::SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&label));
                const int room = column == 0 ? label.right - label.left
                                             : ListView_GetColumnWidth(list, column);
                EXPECT_LE(ListView_GetStringWidth(list, text.c_str()) + margins, room)
                    << ui::narrowUtf8(text) << " is cut";
            }
    }
    sendDpiChange(*form, 96);
}

}  // namespace
