/*
 * Carries the user's settings between the form's controls, the trailer and the registry, driven by
 * one table, kSettings. Stored values are merged over the trailer's, showSettings puts a trailer's
 * values on the controls, and storeSettings reads the controls back into the registry. Merging and
 * storing both derive the key from the title, so they need the same title to meet the same values.
 */
#include "saver/setting_control.h"

#include <string>
#include <variant>

#include "ui/check_box.h"
#include "ui/failure.h"
#include "ui/registry.h"
#include "ui/spin_edit.h"
#include "ui/text.h"

namespace saver {
namespace {

using SettingControl = std::variant<ui::SpinEdit*, ui::CheckBox*>;

// std::visit needs a call operator for every alternative of SettingControl, so a control type
// added there does not compile until each visit below handles it.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// A table naming a control the form lacks, or one of the wrong kind, is a fault of the
// program, not of a package.
SettingControl settingControl(const ui::Form& form, const Setting& setting) {
    for (ui::Control* control : form.controls()) {
        if (control->name() != setting.control) continue;
        if (setting.integerField) {
            if (auto* edit = dynamic_cast<ui::SpinEdit*>(control)) return edit;
        } else if (auto* box = dynamic_cast<ui::CheckBox*>(control)) {
            return box;
        }
    }
    ui::programmingFault("no control " + std::string(setting.control) + " for the setting " +
                         std::string(setting.valueName));
}

std::wstring settingsKey(std::string_view title) { return ui::widenAnsi(settingsKeyPath(title)); }

}  // namespace

void showSetting(const ui::Form& form, const Setting& setting, std::int32_t value) {
    std::visit(Overloaded{[value](ui::SpinEdit* edit) { edit->setValue(value); },
                          [value](ui::CheckBox* box) { box->setChecked(value != 0); }},
               settingControl(form, setting));
}

std::int32_t shownSetting(const ui::Form& form, const Setting& setting) {
    return std::visit(Overloaded{[](ui::SpinEdit* edit) { return edit->value(); },
                                 [](ui::CheckBox* box) { return box->checked() ? 1 : 0; }},
                      settingControl(form, setting));
}

void showSettings(const ui::Form& form, const glimmer::SaverTrailer& trailer) {
    for (const Setting& setting : kSettings)
        showSetting(form, setting, settingValue(trailer, setting));
}

glimmer::Status mergeStoredSettings(glimmer::SaverTrailer& trailer) {
    ui::Registry registry;
    if (!registry.openKey(settingsKey(trailer.Title), false)) return {};  // nothing stored yet
    for (const Setting& setting : kSettings) {
        const std::wstring name = ui::widenAnsi(setting.valueName);
        // A value missing from the key leaves the trailer's own in place, so the package's setting
        // acts as the default.
        if (!registry.valueExists(name)) continue;
        auto value = registry.readInteger(name);
        // Values merged before the unreadable one stay in the trailer.
        if (!value) return value.error();
        applyStoredSetting(trailer, setting, *value);
    }
    return {};
}

glimmer::Status storeSettings(const ui::Form& form, std::string_view title) {
    ui::Registry registry;
    if (auto opened = registry.openKey(settingsKey(title), true); !opened) return opened;
    for (const Setting& setting : kSettings) {
        // The cast keeps all 32 bits, and a check box goes in as 1 or 0. Values written before a
        // failure stay in the registry.
        auto written =
            registry.writeInteger(ui::widenAnsi(setting.valueName),
                                  static_cast<std::uint32_t>(shownSetting(form, setting)));
        if (!written) return written;
    }
    return {};
}

}  // namespace saver
