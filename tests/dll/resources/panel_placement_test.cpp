// Panels that the host embeds in a page go where the page keeps a hidden
// placeholder: the placement number that the lookups return for a fixed
// panel's key is the placeholder's control identifier, a keyword panel goes
// in the feature placeholder, and every panel fits inside the placeholder it
// is shown in, on every page and sheet that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "composed_views.h"
#include "edition_report.h"
#include "loaded_library.h"
#include "resource.h"

namespace qx::test {
namespace {

using qx::dlg::DialogItem;
using qx::dlg::DialogTemplate;

std::string keys_of(const ShownPanel& panel) {
    std::string text;
    for (const std::string& key : panel.keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

// Whatever the tables say, these stay where they are: each sheet shows them.
struct Placement {
    uint16_t page;
    int placeholder;
    uint16_t panel;
};

constexpr Placement kFixedPlacements[] = {
    {IDD_PAGE_PRINTING, IDC_PLACE_COPIES, IDD_KW_COPIES},
    {IDD_PAGE_PRINTING, IDC_PLACE_SHORTCUT, IDD_KW_SHORTCUT},
    {IDD_PAGE_INSTALLABLE_OPTIONS, IDC_PLACE_INSTALLABLE, IDD_INSTALLABLE_OPTIONS_TEMPLATE},
};

TEST(PanelPlacement, EverySheetShowsTheFixedPanelsAndKeywordPanelsInTheirPlaceholders) {
    for (const ComposedSheet& sheet : composed_sheets()) {
        SCOPED_TRACE(sheet.label);
        for (const Placement& p : kFixedPlacements) {
            bool shown = std::any_of(sheet.views.begin(), sheet.views.end(), [&](const ComposedView& view) {
                return sheet.page_of(view) == p.page &&
                       std::any_of(view.panels.begin(), view.panels.end(), [&](const ShownPanel& s) {
                           return s.panel == p.panel && s.placeholder == p.placeholder;
                       });
            });
            EXPECT_TRUE(shown) << "panel " << p.panel << " at " << p.placeholder << " in page " << p.page;
        }
        bool keyword_panel = std::any_of(sheet.views.begin(), sheet.views.end(), [&](const ComposedView& view) {
            return sheet.page_of(view) == IDD_PAGE_PRINTING && view.own().placeholder == IDC_PLACE_FEATURE;
        });
        EXPECT_TRUE(keyword_panel) << "no keyword panel in the printing page";
    }
}

TEST(PanelPlacement, EveryPanelFitsTheHiddenPlaceholderItIsShownIn) {
    for (const ComposedSheet& sheet : composed_sheets()) {
        std::set<std::tuple<uint16_t, int, uint16_t>> checked;
        for (const ComposedView& view : sheet.views) {
            uint16_t page_id = sheet.page_of(view);
            DialogTemplate page = library_template(page_id);
            for (const ShownPanel& shown : view.panels) {
                if (!checked.insert({page_id, shown.placeholder, shown.panel}).second) continue;
                DialogTemplate panel = library_template(shown.panel);
                auto frame = std::find_if(page.items.begin(), page.items.end(),
                                          [&](const DialogItem& i) { return i.signed_id() == shown.placeholder; });
                std::string where = std::string(sheet.label) + " sheet: panel " + std::to_string(shown.panel) + " (" +
                                    keys_of(shown) + ") in placeholder " + std::to_string(shown.placeholder) +
                                    " of page " + std::to_string(page_id);
                ASSERT_NE(frame, page.items.end()) << where << ": the page has no such control";
                EXPECT_FALSE(frame->style & WS_VISIBLE) << where << ": the placeholder is visible";
                EXPECT_TRUE(panel.cx <= frame->cx && panel.cy <= frame->cy)
                    << fault(template_ref(ResourceName(shown.panel)) + ": the panel is " + std::to_string(panel.cx) +
                             " x " + std::to_string(panel.cy) + " DLU, its placeholder in " +
                             template_ref(ResourceName(page_id)) + " " + std::to_string(frame->cx) + " x " +
                             std::to_string(frame->cy) + " DLU (" + where + ")");
            }
        }
    }
}

}  // namespace
}  // namespace qx::test
