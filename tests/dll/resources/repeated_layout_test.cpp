// A pattern that appears in several templates is laid out one way wherever
// it appears, so that the user who has learnt it once finds each part where
// it was: the two editors of four page edges (the margins, 386, and the edge
// erase, 678) place their sides, unit and "same for all sides" alike, and a
// check box that is about the whole page stands below the page's groups, not
// inside a group it has nothing to do with.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "dialog_ids.h"
#include "loaded_library.h"
#include "resource.h"
#include "resource_set.h"

namespace qx::test {
namespace {

using qx::dlg::DialogItem;
using qx::dlg::DialogTemplate;

std::optional<size_t> index_of(const DialogTemplate& tmpl, int id) {
    for (size_t i = 0; i < tmpl.items.size(); ++i)
        if (tmpl.items[i].signed_id() == id) return i;
    return std::nullopt;
}

std::string placed(const DialogItem& item) {
    return std::to_string(item.x) + ", " + std::to_string(item.y) + ", " + std::to_string(item.cx) +
           " x " + std::to_string(item.cy);
}

bool is_group_box(const DialogItem& item) {
    return item.class_name() == L"BUTTON" && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// The two edge editors, side by side: each field, its label (the control
// before it) and the group box that holds the sides.
TEST(RepeatedLayout, TheEdgeEditorsPlaceTheirPartsAlike) {
    DialogTemplate margins = load_dialog(library(), ResourceName(WORD{IDD_PS_MARGINS}));
    DialogTemplate erase = load_dialog(library(), ResourceName(WORD{IDD_EDGE_ERASE}));
    ASSERT_FALSE(HasFailure());
    struct Part {
        const char* what;
        int in_margins, in_erase;
        bool with_label;
    };
    const Part parts[] = {
        {"top", IDC_MARGIN_TOP, IDC_ERASE_TOP, true},
        {"bottom", IDC_MARGIN_BOTTOM, IDC_ERASE_BOTTOM, true},
        {"left", IDC_MARGIN_LEFT, IDC_ERASE_LEFT, true},
        {"right", IDC_MARGIN_RIGHT, IDC_ERASE_RIGHT, true},
        {"unit", IDC_MARGIN_UNIT, IDC_ERASE_UNIT, true},
        {"same for all sides", IDC_MARGIN_SAME, IDC_ERASE_SAME, false},
    };
    for (const Part& part : parts) {
        auto m = index_of(margins, part.in_margins), e = index_of(erase, part.in_erase);
        ASSERT_TRUE(m && e) << part.what << ": a template lacks the control";
        std::vector<std::pair<const DialogItem*, const DialogItem*>> pairs = {
            {&margins.items[*m], &erase.items[*e]}};
        if (part.with_label && *m > 0 && *e > 0)
            pairs.push_back({&margins.items[*m - 1], &erase.items[*e - 1]});
        for (auto [a, b] : pairs) {
            // The check box may run wider where the dialog is wider; it starts
            // and stands where the other's does.
            bool same = a->x == b->x && a->y == b->y && a->cy == b->cy &&
                        (part.with_label ? a->cx == b->cx : true);
            EXPECT_TRUE(same) << part.what << " (\"" << narrow(a->title.text) << "\"): 386 places it at "
                              << placed(*a) << ", 678 at " << placed(*b);
        }
    }
    auto group_of = [](const DialogTemplate& tmpl) -> const DialogItem* {
        for (const DialogItem& item : tmpl.items)
            if (is_group_box(item)) return &item;
        return nullptr;
    };
    const DialogItem *mg = group_of(margins), *eg = group_of(erase);
    ASSERT_TRUE(mg && eg) << "an edge editor has no group box around its sides";
    EXPECT_TRUE(mg->x == eg->x && mg->y == eg->y && mg->cx == eg->cx && mg->cy == eg->cy)
        << "the sides' group box: 386 at " << placed(*mg) << ", 678 at " << placed(*eg);
}

// "Print all text in black" applies to every text of the page, not to the
// printer fonts: it stands below the groups, in none of them.
TEST(RepeatedLayout, APageWideCheckBoxStandsBelowTheGroups) {
    DialogTemplate page = load_dialog(library(), ResourceName(WORD{IDD_PAGE_FONTS_PCL}));
    ASSERT_FALSE(HasFailure());
    auto black = index_of(page, IDC_TEXT_AS_BLACK);
    ASSERT_TRUE(black) << "104 has no IDC_TEXT_AS_BLACK";
    const DialogItem& box = page.items[*black];
    for (const DialogItem& group : page.items) {
        if (!is_group_box(group)) continue;
        EXPECT_GE(box.y, group.y + group.cy)
            << "\"" << narrow(box.title.text) << "\" at " << placed(box) << " is not below the group \""
            << narrow(group.title.text) << "\" at " << placed(group);
    }
}

}  // namespace
}  // namespace qx::test
