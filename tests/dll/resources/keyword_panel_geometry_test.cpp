// The keyword panels share one geometry, so that nothing jumps as the user
// moves through the feature tree: each is as wide as the feature slot, the
// fields that stand beside a label in the first column all start at one x,
// across panels, and a combo box with nothing to its right runs to the
// margin of the panel (or of the group box it sits in). A preview beside a
// group box is as tall as the group, and the shortcut panel's combo box runs
// to the page's right margin.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <set>

#include "composed_views.h"
#include "dialog_ids.h"
#include "loaded_library.h"
#include "resource.h"

namespace qx::test {
namespace {

using qx::dlg::DialogItem;
using qx::dlg::DialogTemplate;

// The x of a label in the first column: the panel's margin, or the inside
// margin of a group box that stands at the panel's margin.
constexpr int kFirstLabelColumn = 14;
constexpr int kMargin = 7;

std::string describe(uint16_t panel, const DialogItem& item) {
    return "panel " + std::to_string(panel) + ", control " + std::to_string(item.signed_id()) + " at x " +
           std::to_string(item.x);
}

bool is_field(const DialogItem& item) {
    static const std::set<std::wstring> fields = {L"EDIT", L"COMBOBOX", L"SYSDATETIMEPICK32",
                                                  L"MSCTLS_TRACKBAR32"};
    return fields.count(item.class_name()) != 0;
}

bool is_group_box(const DialogItem& item) {
    return item.class_name() == L"BUTTON" && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// The rows a control takes; a drop-down combo box shows its edit field only.
int bottom_of(const DialogItem& item) {
    if (item.class_name() == L"COMBOBOX" && (item.style & 3) != CBS_SIMPLE) return item.y + std::min<int>(item.cy, 14);
    return item.y + item.cy;
}

bool same_row(const DialogItem& a, const DialogItem& b) { return a.y < bottom_of(b) && b.y < bottom_of(a); }

bool inside(const DialogItem& outer, const DialogItem& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.cx <= outer.x + outer.cx &&
           bottom_of(inner) <= outer.y + outer.cy;
}

// The panels the printing page shows in its feature slot, on either sheet,
// and the finishing, output and quality panels, which no table names: the
// host embeds them in the same slot by their own identifiers.
std::set<uint16_t> feature_slot_panels() {
    std::set<uint16_t> panels = {IDD_KW_FINISHING, IDD_KW_OUTPUT, IDD_KW_QUALITY};
    for (const ComposedSheet& sheet : composed_sheets())
        for (const ComposedView& view : sheet.views)
            if (sheet.page_of(view) == IDD_PAGE_PRINTING && view.own().placeholder == IDC_PLACE_FEATURE)
                panels.insert(view.own().panel);
    return panels;
}

const DialogItem* control_of(const DialogTemplate& tmpl, int id) {
    auto it = std::find_if(tmpl.items.begin(), tmpl.items.end(),
                           [&](const DialogItem& item) { return item.signed_id() == id; });
    return it == tmpl.items.end() ? nullptr : &*it;
}

TEST(KeywordPanelGeometry, EveryPanelIsAsWideAsTheFeatureSlot) {
    const DialogTemplate page = library_template(IDD_PAGE_PRINTING);
    const DialogItem* slot = control_of(page, IDC_PLACE_FEATURE);
    ASSERT_NE(slot, nullptr);
    const auto panels = feature_slot_panels();
    ASSERT_FALSE(panels.empty());
    for (uint16_t id : panels) EXPECT_EQ(library_template(id).cx, slot->cx) << "panel " << id;
}

// A field stands in the first column when the control before it is its label
// (a text, radio button or check box on its row, to its left) at the first
// label column, and no other field shares its row. All such fields, in every
// panel, start at one x.
TEST(KeywordPanelGeometry, FieldsBesideFirstColumnLabelsShareOneLeftEdge) {
    std::map<int, std::string> columns;  // x -> the first field seen there
    for (uint16_t id : feature_slot_panels()) {
        const DialogTemplate panel = library_template(id);
        const auto& items = panel.items;
        for (size_t i = 1; i < items.size(); ++i) {
            const DialogItem& field = items[i];
            const DialogItem& label = items[i - 1];
            if (!is_field(field) || is_field(label) || is_group_box(label)) continue;
            if (!same_row(label, field) || label.x + label.cx > field.x || label.x > kFirstLabelColumn) continue;
            bool alone = std::none_of(items.begin(), items.end(), [&](const DialogItem& other) {
                return &other != &field && is_field(other) && same_row(other, field);
            });
            if (alone) columns.emplace(field.x, describe(id, field));
        }
    }
    ASSERT_FALSE(columns.empty());
    for (const auto& [x, where] : columns)
        EXPECT_EQ(x, columns.begin()->first) << "fields start at " << columns.size() << " different x; " << where;
}

// The margin that a control runs to: its group box's inside margin, or the panel's.
int right_margin(const DialogTemplate& panel, const DialogItem& item) {
    int margin = panel.cx - kMargin;
    for (const DialogItem& group : panel.items)
        if (is_group_box(group) && inside(group, item)) margin = std::min(margin, group.x + group.cx - kMargin);
    return margin;
}

TEST(KeywordPanelGeometry, ComboBoxesRunToTheRightMargin) {
    for (uint16_t id : feature_slot_panels()) {
        const DialogTemplate panel = library_template(id);
        for (const DialogItem& combo : panel.items) {
            if (combo.class_name() != L"COMBOBOX") continue;
            bool last_in_row = std::none_of(panel.items.begin(), panel.items.end(), [&](const DialogItem& other) {
                return !is_group_box(other) && same_row(other, combo) && other.x >= combo.x + combo.cx;
            });
            if (last_in_row) {
                EXPECT_EQ(combo.x + combo.cx, right_margin(panel, combo)) << describe(id, combo);
            }
        }
    }
}

// A preview frame beside a group box (on its rows, not inside it) is as tall
// as the group.
TEST(KeywordPanelGeometry, PreviewsBesideAGroupAlignWithIt) {
    for (uint16_t id : feature_slot_panels()) {
        const DialogTemplate panel = library_template(id);
        for (const DialogItem& frame : panel.items) {
            if (frame.class_name() != L"STATIC" || (frame.style & SS_TYPEMASK) != SS_ETCHEDFRAME ||
                !(frame.style & WS_VISIBLE))
                continue;
            for (const DialogItem& group : panel.items) {
                if (!is_group_box(group) || !same_row(group, frame) || inside(group, frame)) continue;
                EXPECT_EQ(frame.y, group.y) << describe(id, frame);
                EXPECT_EQ(frame.y + frame.cy, group.y + group.cy) << describe(id, frame);
            }
        }
    }
}

TEST(KeywordPanelGeometry, TheShortcutComboRunsToThePagesRightMargin) {
    const DialogTemplate page = library_template(IDD_PAGE_PRINTING);
    const DialogTemplate panel = library_template(IDD_KW_SHORTCUT);
    const DialogItem* place = control_of(page, IDC_PLACE_SHORTCUT);
    const DialogItem* combo = control_of(panel, IDC_SHORTCUT);
    ASSERT_TRUE(place && combo);
    EXPECT_EQ(place->x + place->cx, page.cx - kMargin);
    EXPECT_EQ(panel.cx, place->cx);
    EXPECT_EQ(combo->x + combo->cx, panel.cx);
}

}  // namespace
}  // namespace qx::test
