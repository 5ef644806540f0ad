#include "ui/form_layout.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "ui/label.h"

namespace ui {
namespace {

// Tab order counts within a parent; controls without one follow in table order.
int tabKey(const ControlRow& row) { return row.props.tabOrder < 0 ? INT_MAX : row.props.tabOrder; }

void moveOver(HWND child, picture::Size client) {
    ::MoveWindow(child, 0, 0, client.width, client.height, TRUE);
}

}  // namespace

void FormLayout::setDpi(int dpi) {
    dpi_ = dpi;
    // The font in use goes only once no control uses it.
    const OwnedFont previous = std::exchange(font_, createFontFrom(designedFont_, dpi_));
    clientResized(client_);  // the growth at the new DPI, until the window's size follows
    for (Control* control : controls_) control->layOut();
}

// The designs change first; setDpi with the unchanged DPI then rebuilds the font from the scaled
// design and lays out each control again.
void FormLayout::scaleBy(int multiplier, int divisor) {
    designedFont_ = scaledFont(designedFont_, multiplier, divisor);
    for (Control* control : controls_) control->scaleDesign(multiplier, divisor);
    setDpi(dpi_);
}

void FormLayout::createControls(ControlHost& host, HWND window,
                                const std::vector<ControlRow>& table) {
    createChildren(host, table, nullptr, window);
    for (auto row = table.begin(); row != table.end(); ++row) {
        if (!dynamic_cast<const Label*>(&row->control)) continue;
        const auto named = std::find_if(row + 1, table.end(), [&](const ControlRow& next) {
            return next.parent == row->parent && next.props.tabOrder >= 0;
        });
        if (named == table.end()) continue;
        labels_.emplace_back(&row->control, &named->control);
        // Right before the control it names: a screen reader names a control after the
        // label that precedes it. Labels take no focus, so the tab order stays.
        const HWND before = ::GetWindow(named->control.handle(), GW_HWNDPREV);
        if (before != row->control.handle())
            ::SetWindowPos(row->control.handle(), before ? before : HWND_TOP, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    nameControls(table);
}

// A name the table gives holds for any control, one that takes no focus too (a pane
// that shows something). Otherwise a control that takes the focus is named by its own
// caption or, without one, by the last label before it that has a caption: the nearest
// in the window order. Labels filled at run time (a fault, a file's name) name nothing.
void FormLayout::nameControls(const std::vector<ControlRow>& table) {
    for (auto row = table.begin(); row != table.end(); ++row) {
        std::wstring name = row->props.accessibleName;
        const bool labelled = name.empty() && row->caption.empty() && row->props.tabOrder >= 0;
        for (auto label = std::make_reverse_iterator(row);
             labelled && name.empty() && label != table.rend(); ++label) {
            if (labelledBy(label->control.handle()) == &row->control && !label->caption.empty())
                name = spokenCaption(label->caption);
        }
        row->control.setAccessibleName(name);
    }
}

Control* FormLayout::labelledBy(HWND label) const {
    for (const auto& [labelControl, named] : labels_)
        if (labelControl->handle() == label) return named;
    return nullptr;
}

void FormLayout::createChildren(ControlHost& host, const std::vector<ControlRow>& table,
                                Control* parent, HWND window) {
    std::vector<const ControlRow*> children;
    for (const ControlRow& row : table)
        if (row.parent == parent) children.push_back(&row);
    // Stable, so equal keys keep table order: tab orders 2, -1, 0, -1 come out as 0, 2, then the
    // two -1 rows in table order.
    std::stable_sort(
        children.begin(), children.end(),
        [](const ControlRow* a, const ControlRow* b) { return tabKey(*a) < tabKey(*b); });
    for (const ControlRow* row : children) {
        // The control's window must exist before the recursion, which uses its handle as the
        // parent. Ids follow the same walk: a box with one child, then a sibling, get 100, 101 and
        // 102.
        row->control.create(host, window, *row, nextId_++);
        controls_.push_back(&row->control);
        createChildren(host, table, &row->control, row->control.handle());
    }
}

Control* FormLayout::controlOf(HWND window) const {
    // Without this, a null handle would match a control that has no window.
    if (!window) return nullptr;
    auto found = std::find_if(controls_.begin(), controls_.end(), [window](const Control* control) {
        return control->handle() == window;
    });
    return found == controls_.end() ? nullptr : *found;
}

void FormLayout::forget(Control& control) {
    std::erase(controls_, &control);
    std::erase_if(labels_, [&](const auto& pair) {
        return pair.first == &control || pair.second == &control;
    });
}

void FormLayout::alignToClient(HWND child, picture::Size client) {
    clientAligned_.push_back(child);
    moveOver(child, client);
}

void FormLayout::placeChild(HWND child, const RECT& place) {
    // Otherwise the next clientResized would stretch the child over the client area again.
    std::erase(clientAligned_, child);
    ::MoveWindow(child, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 TRUE);
}

void FormLayout::clientResized(picture::Size client) {
    for (HWND child : clientAligned_) moveOver(child, client);
    client_ = client;
    growth_ = {std::max(0, client.width - picture::scaleToDpi(designedClient_.width, dpi_)),
               std::max(0, client.height - picture::scaleToDpi(designedClient_.height, dpi_))};
    for (Control* control : controls_)
        if (control->props().anchors.moves()) control->place();
}

}  // namespace ui
