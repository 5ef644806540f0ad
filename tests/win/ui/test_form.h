// A small form declared the way the programs declare theirs, for the ui tests.
#pragma once

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/edit_box.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"

// Owns its controls as members and hands them to create() by reference, so tests can reach each
// one by name. Box holds edText and btnInner; the other controls sit on the form itself.
class TestForm : public ui::Form {
  public:
    ui::GroupBox Box;
    ui::EditBox edText;
    ui::Button btnInner;
    ui::Button btnOK;
    ui::Button btnCancel;
    ui::CheckBox cbOption;
    ui::Label Link;

    // Sender names in the order of the clicks. Box and edText have no handler and so never appear.
    std::vector<std::string> clicks;

    explicit TestForm(ui::Application& application)
        : Form(application, {.name = "TestForm",
                             .caption = L"Test",
                             .clientWidth = 300,
                             .clientHeight = 140,
                             .border = ui::BorderStyle::Single,
                             .position = ui::FormPosition::ScreenCenter}) {
        // Each row that names it gets the same handler; the sender's name tells the clicks apart.
        // It captures this, so it must not outlive the form.
        auto record = [this](ui::Component& sender) { clicks.push_back(sender.name()); };
        // A row gives the control, its name, its container (null for the form), left, top, width
        // and height, caption, properties and click handler.
        create({
            {Box, "Box", nullptr, {8, 8, 280, 60}, L"Group", {.tabOrder = 1}, {}},
            {edText, "edText", &Box, {16, 24, 150, 21}, L"", {.tabOrder = 0}, {}},
            {btnInner, "btnInner", &Box, {180, 22, 67, 25}, L"&Inner", {.tabOrder = 1}, record},
            {btnOK,
             "btnOK",
             nullptr,
             {120, 100, 80, 25},
             L"OK",
             {.tabOrder = 0, .isDefault = true},
             record},
            {btnCancel,
             "btnCancel",
             nullptr,
             {210, 100, 80, 25},
             L"Cancel",
             {.tabOrder = 2, .isCancel = true, .modalResult = IDCANCEL},
             record},
            {cbOption,
             "cbOption",
             nullptr,
             {8, 76, 120, 17},
             L"Option",
             {.tabOrder = 3, .checked = true},
             record},
            {Link, "Link", nullptr, {8, 104, 100, 13}, L"A link", ui::linkProps(), record},
        });
    }
};
