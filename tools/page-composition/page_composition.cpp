/*
 * Asks the loaded library about the distinct keys of one dialog table, sorts the answers into
 * fixed and keyword panels, then combines them with the given pages. composed_views does this in
 * two passes: the first fills both panel lists through add_key, the second parses each page and
 * matches the panels' placeholders against its controls. The keys come from the linked table, but
 * template numbers, placements and dialog bytes come from `library`, which has to stay loaded
 * throughout.
 */
#include "page_composition.h"

#include <algorithm>
#include <string_view>

#include "dialog_tables.h"
#include "dialog_template.h"
#include "module_resources.h"
#include "qxlang.h"
#include "resource.h"
#include "table_keys.h"
#include "wide_chars.h"

namespace qx::compose {
namespace {

template <typename Fn>
Fn exported(HMODULE library, const char* name) {
    // The step through void* avoids a compiler warning about casting between function types.
    // Nothing checks that Fn fits the export; a missing export stays null for the caller to test.
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

std::string utf8(const char16_t* text) {
    std::wstring_view wide = qx::as_wide(text);
    // WideCharToMultiByte fails on a length of zero, so empty text returns early. Otherwise the
    // first call measures and the second writes; with an explicit length no terminator is counted.
    if (wide.empty()) return {};
    int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), length, nullptr, nullptr);
    return out;
}

std::span<const std::uint8_t> template_bytes(HMODULE library, uint16_t id) {
    if (id == 0) return {};
    return qx::res::resource_bytes(library, RT_DIALOG, qx::res::ResourceName(id));
}

qx::dlg::DialogTemplate parsed(HMODULE library, uint16_t id) {
    std::span<const std::uint8_t> bytes = template_bytes(library, id);
    qx::dlg::DialogTemplate dialog;
    // Throws rather than pass on a partly filled dialog.
    if (!qx::dlg::parse_dialog_template(bytes.data(), bytes.size(), dialog))
        throw CompositionError("dialog template " + std::to_string(id) + " ends early");
    return dialog;
}

bool holds_control(const qx::dlg::DialogTemplate& page, int id) {
    // Compares the signed low 16 bits, so a control stored as 65535 matches -1 in either format.
    return std::any_of(page.items.begin(), page.items.end(), [&](const qx::dlg::DialogItem& item) { return item.signed_id() == id; });
}

// One entry per template and placeholder, in the order of their first keys.
void add_key(std::vector<ShownPanel>& panels, uint16_t id, int placeholder, const FeatureEntry& row) {
    // Template and placeholder together identify a panel: template 100 over control 5 under two
    // keys is one entry with two keys, while the same template over control 6 is another entry.
    auto known = std::find_if(panels.begin(), panels.end(),
                              [&](const ShownPanel& p) { return p.panel == id && p.placeholder == placeholder; });
    // The iterator is taken from insert because growing the vector invalidates the old one.
    if (known == panels.end()) known = panels.insert(panels.end(), ShownPanel{id, placeholder, {}});
    std::string key = utf8(row.keyword);
    if (row.option[0] != 0) key += " with " + utf8(row.option);
    known->keys.push_back(std::move(key));
}

}  // namespace

std::vector<ComposedView> composed_views(HMODULE library, int pcl, int alternate, std::span<const uint16_t> pages) {
    auto resource_of = exported<QX_PFN_GetDlgResource>(library, "GetDlgResource");
    auto location_of = exported<QX_PFN_GetDlgLocation>(library, "GetDlgLocation");
    if (resource_of == nullptr || location_of == nullptr)
        throw CompositionError("the library does not export GetDlgResource and GetDlgLocation");

    std::vector<ShownPanel> fixed, keyword;
    for (const FeatureEntry* row : qx::first_rows(qx::dialog_table(pcl, alternate), qx::KeyOf::keyword_and_option)) {
        std::u16string_view key = row->keyword;
        if (key.starts_with(u"QXPP")) continue;
        const wchar_t* keyword_text = qx::as_wide(row->keyword);
        const wchar_t* option_text = qx::as_wide(row->option);
        uint16_t id = resource_of(pcl, alternate, keyword_text, option_text);
        // Drops keys answered with 0 as well as those whose template is not in the library.
        if (template_bytes(library, id).empty()) continue;
        int placement = location_of(pcl, alternate, keyword_text, option_text);
        // Placement is tested first, so a "*" key with a nonzero placement becomes a fixed panel
        // and never a keyword panel.
        if (placement != 0) {
            add_key(fixed, id, placement, *row);
        } else if (key.starts_with(u"*")) {
            // Only this case depends on style and caption, so fixed panels are not parsed here.
            qx::dlg::DialogTemplate panel = parsed(library, id);
            if (panel.is_child() && panel.caption.empty()) add_key(keyword, id, IDC_PLACE_FEATURE, *row);
        }
    }

    std::vector<ComposedView> views;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        qx::dlg::DialogTemplate page = parsed(library, pages[i]);
        std::vector<ShownPanel> shown;
        for (const ShownPanel& panel : fixed)
            if (holds_control(page, panel.placeholder)) shown.push_back(panel);
        if (holds_control(page, IDC_PLACE_FEATURE)) {
            for (const ShownPanel& panel : keyword) {
                // Each view gets its own copy of the fixed panels, and the keyword panel goes last
                // because own() returns the last one. Two fixed and three keyword panels give
                // three views of three panels; with no keyword panels the page gives no view.
                ComposedView view{i, shown};
                view.panels.push_back(panel);
                views.push_back(std::move(view));
            }
        } else if (!shown.empty()) {
            views.push_back({i, std::move(shown)});
        }
    }
    return views;
}

}  // namespace qx::compose
