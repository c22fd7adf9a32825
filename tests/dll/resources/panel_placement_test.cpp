// Panels that the host embeds in a page go where the page keeps a hidden
// placeholder: the placement number that the lookups return for the panel's key
// is the placeholder's control identifier, and the panel fits inside it.
#include <gtest/gtest.h>

#include <algorithm>

#include "loaded_library.h"
#include "resource.h"
#include "resource_set.h"

namespace qx::test {
namespace {

struct Placement {
    const wchar_t* key;
    uint16_t page;
    int placeholder;
    uint16_t panel;
};

constexpr Placement kPlacements[] = {
    {L"*QX_COPIES", IDD_PAGE_PRINTING, IDC_PLACE_COPIES, IDD_KW_COPIES},
    {L"*QXShortCut", IDD_PAGE_PRINTING, IDC_PLACE_SHORTCUT, IDD_KW_SHORTCUT},
    {L"TemplateInstallableOptions", IDD_PAGE_INSTALLABLE_OPTIONS, IDC_PLACE_INSTALLABLE,
     IDD_INSTALLABLE_OPTIONS_TEMPLATE},
};

TEST(PanelPlacement, EmbeddedPanelsFitTheHiddenPlaceholderTheirPlacementNames) {
    auto get_dlg_location = resolve<QX_PFN_GetDlgLocation>("GetDlgLocation");
    auto get_dlg_resource = resolve<QX_PFN_GetDlgResource>("GetDlgResource");
    ASSERT_NE(get_dlg_location, nullptr);
    ASSERT_NE(get_dlg_resource, nullptr);
    for (const auto& p : kPlacements) {
        SCOPED_TRACE(p.panel);
        for (int pcl = 0; pcl <= 1; ++pcl) {
            EXPECT_EQ(get_dlg_location(pcl, 0, p.key, L""), p.placeholder);
            EXPECT_EQ(get_dlg_resource(pcl, 0, p.key, L""), p.panel);
        }
        DialogTemplate page = load_dialog(library(), ResourceName(p.page));
        DialogTemplate panel = load_dialog(library(), ResourceName(p.panel));
        ASSERT_FALSE(HasFailure());
        auto frame = std::find_if(page.items.begin(), page.items.end(),
                                  [&](const DialogItem& i) { return i.signed_id() == p.placeholder; });
        ASSERT_NE(frame, page.items.end()) << "page " << p.page << " has no placeholder";
        EXPECT_FALSE(frame->style & WS_VISIBLE);
        EXPECT_LE(panel.cx, frame->cx);
        EXPECT_LE(panel.cy, frame->cy);
    }
}

}  // namespace
}  // namespace qx::test
