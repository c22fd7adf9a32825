#include "composed_views.h"

#include <algorithm>
#include <string_view>

#include "dialog_tables.h"
#include "loaded_library.h"
#include "module_resources.h"
#include "resource.h"
#include "table_keys.h"

namespace qx::test {
namespace {

std::string utf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? char(c) : '?';  // the tables' keys are ASCII
    return out;
}

bool holds_control(const qx::dlg::DialogTemplate& page, int id) {
    return std::any_of(page.items.begin(), page.items.end(), [&](const auto& item) { return item.signed_id() == id; });
}

void add_key(std::vector<ShownPanel>& panels, uint16_t id, int placeholder, const FeatureEntry& row) {
    auto known = std::find_if(panels.begin(), panels.end(),
                              [&](const ShownPanel& p) { return p.panel == id && p.placeholder == placeholder; });
    if (known == panels.end()) known = panels.insert(panels.end(), ShownPanel{id, placeholder, {}});
    std::string key = utf8(row.keyword);
    if (row.option[0] != 0) key += " with " + utf8(row.option);
    known->keys.push_back(key);
}

ComposedSheet compose(int pcl, const char* label, const char* prefix) {
    auto resource_of = resolve<QX_PFN_GetDlgResource>("GetDlgResource");
    auto location_of = resolve<QX_PFN_GetDlgLocation>("GetDlgLocation");
    ComposedSheet sheet{pcl, label, prefix, {}, {}};
    if (resource_of == nullptr || location_of == nullptr) return sheet;
    std::vector<ShownPanel> fixed, keyword;
    for (const FeatureEntry* row : qx::first_rows(qx::dialog_table(pcl, 0), qx::KeyOf::keyword_and_option)) {
        std::u16string_view key = row->keyword;
        uint16_t id = resource_of(pcl, 0, qx::as_wide(row->keyword), qx::as_wide(row->option));
        if (id == 0 || qx::res::resource_bytes(library(), RT_DIALOG, qx::res::ResourceName(id)).empty()) continue;
        int placement = location_of(pcl, 0, qx::as_wide(row->keyword), qx::as_wide(row->option));
        if (key.starts_with(u"QXPP")) {
            if (std::find(sheet.pages.begin(), sheet.pages.end(), id) == sheet.pages.end()) sheet.pages.push_back(id);
        } else if (placement != 0) {
            add_key(fixed, id, placement, *row);
        } else if (key.starts_with(u"*")) {
            qx::dlg::DialogTemplate panel = library_template(id);
            if (panel.is_child() && panel.caption.empty()) add_key(keyword, id, IDC_PLACE_FEATURE, *row);
        }
    }
    for (uint16_t page_id : sheet.pages) {
        qx::dlg::DialogTemplate page = library_template(page_id);
        std::vector<ShownPanel> shown;
        for (const ShownPanel& panel : fixed)
            if (holds_control(page, panel.placeholder)) shown.push_back(panel);
        if (holds_control(page, IDC_PLACE_FEATURE)) {
            for (const ShownPanel& panel : keyword) {
                ComposedView view{page_id, shown};
                view.panels.push_back(panel);
                sheet.views.push_back(std::move(view));
            }
        } else if (!shown.empty()) {
            sheet.views.push_back({page_id, shown});
        }
    }
    return sheet;
}

}  // namespace

qx::dlg::DialogTemplate library_template(uint16_t id) {
    qx::dlg::DialogTemplate parsed;
    auto bytes = qx::res::resource_bytes(library(), RT_DIALOG, qx::res::ResourceName(id));
    if (bytes.empty() || !qx::dlg::parse_dialog_template(bytes.data(), bytes.size(), parsed)) return {};
    return parsed;
}

const std::vector<ComposedSheet>& composed_sheets() {
    static const std::vector<ComposedSheet> sheets = {compose(0, "PostScript", "ps"), compose(1, "PCL", "pcl")};
    return sheets;
}

}  // namespace qx::test
