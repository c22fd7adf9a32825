/*
 * Finds out which dialog templates serve as pages of the PostScript and PCL sheets and what each
 * page shows. Table rows go through the library's own GetDlgResource export to give page
 * identifiers, and the composition rule turns those into views. A failure on the way is reported
 * to the running test without stopping it, so callers can receive an incomplete sheet.
 */
#include "composed_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "dialog_tables.h"
#include "loaded_library.h"
#include "module_resources.h"
#include "table_keys.h"

namespace qx::test {
namespace {

ComposedSheet compose(int pcl, const char* label, const char* prefix) {
    ComposedSheet sheet{pcl, label, prefix, {}, {}};
    auto resource_of = resolve<QX_PFN_GetDlgResource>("GetDlgResource");
    if (resource_of == nullptr) {
        ADD_FAILURE() << "the library does not export GetDlgResource";
        return sheet;
    }
    for (const FeatureEntry* row : qx::first_rows(qx::dialog_table(pcl, 0), qx::KeyOf::keyword_and_option)) {
        if (!std::u16string_view(row->keyword).starts_with(u"QXPP")) continue;
        uint16_t id = resource_of(pcl, 0, qx::as_wide(row->keyword), qx::as_wide(row->option));
        if (id == 0 || qx::res::resource_bytes(library(), RT_DIALOG, qx::res::ResourceName(id)).empty()) continue;
        // Rows that lead to one template give one page: 10, 11, 10 become 10, 11. First-seen order
        // is kept, and views refer to pages by index into this list.
        if (std::find(sheet.pages.begin(), sheet.pages.end(), id) == sheet.pages.end()) sheet.pages.push_back(id);
    }
    try {
        sheet.views = qx::compose::composed_views(library(), pcl, 0, sheet.pages);
    } catch (const qx::compose::CompositionError& error) {
        ADD_FAILURE() << label << " sheet: " << error.what();
    }
    return sheet;
}

}  // namespace

qx::dlg::DialogTemplate library_template(uint16_t id) {
    qx::dlg::DialogTemplate parsed;
    auto bytes = qx::res::resource_bytes(library(), RT_DIALOG, qx::res::ResourceName(id));
    // Returns a new empty template rather than `parsed`, which a failed parse may have left partly
    // filled.
    if (bytes.empty() || !qx::dlg::parse_dialog_template(bytes.data(), bytes.size(), parsed)) return {};
    return parsed;
}

const std::vector<ComposedSheet>& composed_sheets() {
    static const std::vector<ComposedSheet> sheets = {compose(0, "PostScript", "ps"), compose(1, "PCL", "pcl")};
    return sheets;
}

}  // namespace qx::test
