#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>

#include "tests/support/recording_system.h"
#include "ui/button.h"
#include "ui/color_swatch.h"
#include "ui/edit_box.h"
#include "ui/form.h"
#include "ui/label.h"

namespace {

// Fields named every way a form names them: by the label before them, by the table,
// by their own caption; and a label filled at run time, which names nothing.
class NamedForm : public ui::Form {
  public:
    ui::Label lblTitle;
    ui::EditBox edTitle;
    ui::Label lblTitleFault;
    ui::Label lblColour;
    ui::ColorSwatch swColour;
    ui::EditBox edCode;
    ui::Button btnApply;

    explicit NamedForm(ui::Application& application)
        : Form(application, {.name = "NamedForm", .clientWidth = 300, .clientHeight = 120}) {
        create({
            {lblTitle, "lblTitle", nullptr, {8, 8, 100, 13}, L"&Title && subtitle:", {}, {}},
            {edTitle, "edTitle", nullptr, {8, 24, 200, 21}, L"", {.tabOrder = 0}, {}},
            {lblTitleFault, "lblTitleFault", nullptr, {8, 48, 200, 13}, L"", {}, {}},
            {lblColour, "lblColour", nullptr, {8, 68, 60, 13}, L"&Colour:", {}, {}},
            {swColour,
             "swColour",
             nullptr,
             {72, 64, 40, 23},
             L"",
             {.tabOrder = 1, .accessibleName = L"Start colour"},
             {}},
            {edCode, "edCode", nullptr, {120, 64, 60, 21}, L"", {.tabOrder = 2}, {}},
            {btnApply, "btnApply", nullptr, {200, 64, 80, 25}, L"&Apply", {.tabOrder = 3}, {}},
        });
    }
};

TEST(AccessibleName, ACaptionIsSpokenWithoutItsMnemonicMarkAndColon) {
    const struct {
        const wchar_t* caption;
        const wchar_t* spoken;
    } cases[] = {
        {L"&Title:", L"Title"},
        {L"Web&site:", L"Website"},
        {L"Salt && pepper", L"Salt & pepper"},
        {L"Choose...", L"Choose..."},
        {L"Ends with &", L"Ends with &"},
        {L"", L""},
        {L"Time: 10:", L"Time: 10"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::spokenCaption(c.caption), c.spoken) << c.caption;
}

struct NamedFormTest : testing::Test {
    ui::RecordingSystem system;
    ui::Application application{system, L"Accessible Name Test"};
    NamedForm form{application};
};

// The label that names a field is the nearest one before it with a caption; a name the
// table gives wins over the label; a caption names its own control.
TEST_F(NamedFormTest, EachFieldIsNamedByTheTableOrItsLabelAndACaptionNamesItself) {
    EXPECT_EQ(form.edTitle.accessibleName(), L"Title & subtitle");
    EXPECT_EQ(form.swColour.accessibleName(), L"Start colour");
    EXPECT_EQ(form.edCode.accessibleName(), L"") << "no label before it names it";
    EXPECT_EQ(form.btnApply.accessibleName(), L"") << "its caption does";
    EXPECT_EQ(form.lblTitle.accessibleName(), L"");
    // The label is right before its field in the window order, where readers look.
    EXPECT_EQ(::GetWindow(form.edTitle.handle(), GW_HWNDPREV), form.lblTitle.handle());
}

// A reader hears a caption from the window's text and a field's label from the window
// before it (as it is, colon and all, unless the form's name for it is heard); a name
// the table gives only where the system takes annotations, which Wine does not.
TEST_F(NamedFormTest, ReadersHearTheNamesTheSystemCanGive) {
    const ui::ComScope com;
    const auto nameOf = [](HWND window) {
        IAccessible* object = nullptr;
        if (FAILED(::AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void**>(&object))))
            return std::wstring(L"(no object)");
        const ui::OwnedInterface<IAccessible> owned(object);
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        const HRESULT answered = owned.get()->get_accName(self, &name);
        std::wstring text = answered == S_OK && name ? std::wstring(name) : L"(none)";
        ::SysFreeString(name);
        return text;
    };
    EXPECT_EQ(nameOf(form.btnApply.handle()), L"Apply");
    EXPECT_EQ(ui::spokenCaption(nameOf(form.edTitle.handle())), L"Title & subtitle");

    const bool annotations = [&] {
        const ui::AccessibleName probe(form.handle(), L"probe");
        return nameOf(form.handle()) == L"probe";
    }();
    if (!annotations) GTEST_SKIP() << "this system takes no annotations";
    EXPECT_EQ(nameOf(form.swColour.handle()), L"Start colour");
    EXPECT_EQ(nameOf(form.edTitle.handle()), L"Title & subtitle");
}

}  // namespace
