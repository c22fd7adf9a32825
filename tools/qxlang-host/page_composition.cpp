/*
 * Works out, for one dialog table, which panels go into which pages by asking the library's
 * exports about the known keys. A first pass sorts the keys that are not pages into fixed panels,
 * which carry their own placeholder number, and keyword panels, which share the feature
 * placeholder. A second pass matches both lists against the controls of each page template and
 * emits the views. The library must stay loaded throughout, as the templates are read from its
 * resources.
 */
#include "page_composition.h"

#include <algorithm>
#include <map>

#include "host_error.h"
#include "library_binding.h"
#include "resource.h"
#include "resource_inventory.h"
#include "template_reader.h"
#include "text.h"

namespace qxhost {
namespace {

struct NamedPanel {
    WORD template_id = 0;
    int placeholder = 0;
    std::vector<std::string> keys;
};

bool has_template(HMODULE library, WORD id) {
    return id != 0 && FindResourceW(library, MAKEINTRESOURCEW(id), RT_DIALOG) != nullptr;
}

DialogTemplate read_template(HMODULE library, WORD id) {
    return parse_dialog_template(resource_bytes(library, RT_DIALOG, MAKEINTRESOURCEW(id)));
}

bool holds_control(const DialogTemplate& page, int id) {
    return std::any_of(page.items.begin(), page.items.end(), [&](const DialogItem& item) { return item.signed_id() == id; });
}

// The panels that `keys` name, one entry per template and placement, in the
// order of their first keys.
void add_named(std::vector<NamedPanel>& panels, WORD id, int placeholder, const DialogKey& key) {
    auto known = std::find_if(panels.begin(), panels.end(),
                              [&](const NamedPanel& p) { return p.template_id == id && p.placeholder == placeholder; });
    // Further keys for the same template and placeholder only add their names. After push_back the
    // old iterator is no longer valid, so it is taken anew.
    if (known == panels.end()) {
        panels.push_back({id, placeholder, {}});
        known = std::prev(panels.end());
    }
    std::string name = utf8(key.key);
    if (key.option[0] != L'\0') name += " with " + utf8(key.option);
    known->keys.push_back(name);
}

}  // namespace

std::vector<ComposedView> composed_views(HMODULE library, const DialogTable& table, std::span<const SheetPage> pages) {
    auto resource_of = reinterpret_cast<QX_PFN_GetDlgResource>(reinterpret_cast<void*>(GetProcAddress(library, "GetDlgResource")));
    auto location_of = reinterpret_cast<QX_PFN_GetDlgLocation>(reinterpret_cast<void*>(GetProcAddress(library, "GetDlgLocation")));
    if (resource_of == nullptr || location_of == nullptr) throw HostError("the library does not export GetDlgResource and GetDlgLocation");

    std::vector<NamedPanel> fixed, keyword;
    for (const DialogKey& key : dialog_keys()) {
        if (key.kind == KeyKind::page) continue;
        WORD id = resource_of(table.pcl, table.alternate, key.key, key.option);
        if (!has_template(library, id)) continue;
        int placement = location_of(table.pcl, table.alternate, key.key, key.option);
        if (placement != 0) {
            add_named(fixed, id, placement, key);
            continue;
        }
        if (key.kind != KeyKind::keyword) continue;
        DialogTemplate panel = read_template(library, id);
        // With placement 0 a template counts as a keyword panel only if it is a child dialog
        // without a caption.
        if (panel.is_child() && panel.caption.empty()) add_named(keyword, id, IDC_PLACE_FEATURE, key);
    }

    std::vector<ComposedView> views;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        DialogTemplate page = read_template(library, pages[i].template_id);
        std::vector<PanelPlacement> page_fixed;
        // Points into fixed, which no longer grows here. The last match supplies the own panel of
        // a page without a feature placeholder, so that panel is also the last in the view's list.
        const NamedPanel* last_fixed = nullptr;
        for (const NamedPanel& panel : fixed) {
            if (!holds_control(page, panel.placeholder)) continue;
            page_fixed.push_back({panel.template_id, panel.placeholder});
            last_fixed = &panel;
        }
        if (holds_control(page, IDC_PLACE_FEATURE)) {
            // One view per keyword panel, each starting from a copy of the same fixed panels: two
            // fixed and five keyword panels give five views of three panels. With no keyword
            // panels the page yields no view.
            for (const NamedPanel& panel : keyword) {
                ComposedView view{i, page_fixed, panel.template_id, panel.keys};
                view.panels.push_back({panel.template_id, panel.placeholder});
                views.push_back(std::move(view));
            }
        } else if (last_fixed != nullptr) {
            views.push_back({i, page_fixed, last_fixed->template_id, last_fixed->keys});
        }
    }
    return views;
}

}  // namespace qxhost
