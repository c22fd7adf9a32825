/*
 * Works out which features a page's tree lists, which composed view shows the panel of each, and
 * what further views are needed so that every listed feature is pictured as chosen.
 * plan_feature_views gets the lists from tree_features, changes the given views so that they
 * choose a feature, and returns the extra ones. The choice itself is made later, when a view's
 * prepare function calls choose_tree_item on the live window. Features are passed between these
 * steps by their position, so the computed list and the live tree must have the same order.
 */
#include "tree_features.h"

#include <commctrl.h>

#include <algorithm>

#include "host_error.h"
#include "page_filler.h"
#include "resource_inventory.h"
#include "template_reader.h"
#include "resource.h"
#include "text.h"

namespace qxhost {

// Views are given back as indexes into the span passed in, so they hold only for that same list. A
// page whose template cannot be read, or that has no feature tree, gives an empty list rather than
// an error.
std::vector<TreeFeature> tree_features(const LanguageLibrary& library, const PrinterDescription& printer, WORD page,
                                       std::span<const ComposedFigure> views) {
    std::vector<TreeFeature> features;
    // Only a page with the feature tree lists features.
    DialogTemplate dialog;
    try {
        dialog = parse_dialog_template(resource_bytes(library.module(), RT_DIALOG, MAKEINTRESOURCEW(page)));
    } catch (const HostError&) {
        return features;
    }
    if (std::none_of(dialog.items.begin(), dialog.items.end(), [](const DialogItem& item) { return item.signed_id() == IDC_FEATURE_TREE; }))
        return features;
    PageFiller filler(library, printer, default_settings(printer));
    std::vector<TreeItem> items = filler.tree_items(page);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The index i is what choose_tree_item later looks up among the live tree's features,
        // headings not counted.
        TreeFeature feature{items[i].keyword, items[i].text, i, std::nullopt, items[i].options, items[i].current};
        const DescribedFeature* described = printer.feature(items[i].keyword);
        std::string keyword = utf8(items[i].keyword);
        // The panel that the keyword names comes first; one whose controls
        // the feature owns serves where no panel is named by it.
        for (std::size_t v = 0; v < views.size() && !feature.view; ++v)
            if (views[v].page == page && std::find(views[v].keys.begin(), views[v].keys.end(), keyword) != views[v].keys.end())
                feature.view = v;
        // Runs only if the first search found nothing and the printer describes the feature. In
        // both searches the view with the lowest index wins, and a feature that matches none keeps
        // an empty view.
        for (std::size_t v = 0; v < views.size() && !feature.view && described != nullptr; ++v)
            if (views[v].page == page && std::any_of(described->controls.begin(), described->controls.end(),
                                                     [&](const FeatureControl& c) { return c.template_id == views[v].panel; }))
                feature.view = v;
        features.push_back(std::move(feature));
    }
    return features;
}

// The two spans run in parallel: views[v] must be the sheet view of composed[v]. The given views
// get a new prepare function in place, so they are to be rendered after this call.
FeaturePlan plan_feature_views(const LanguageLibrary& library, const PrinterDescription& printer, const std::string& sheet_label,
                               const std::string& file_prefix, std::span<const ComposedFigure> composed,
                               std::span<SheetView> views) {
    FeaturePlan plan;
    std::set<WORD> pages;
    for (const ComposedFigure& figure : composed) pages.insert(figure.page);
    for (WORD page : pages) {
        std::vector<TreeFeature> features = tree_features(library, printer, page, composed);
        if (features.empty()) continue;
        std::vector<bool> chosen_in_view(composed.size(), false);
        for (std::size_t v = 0; v < composed.size(); ++v) {
            if (composed[v].page != page) continue;
            // The first feature in tree order that belongs to the view is chosen. If there is
            // none, the empty item still matters: it makes prepare clear the choice left by an
            // earlier picture.
            std::optional<ChosenTreeItem> item;
            for (const TreeFeature& feature : features)
                if (feature.view == v) {
                    item = ChosenTreeItem{feature.item, feature.options, feature.current};
                    break;
                }
            // The item is captured by copy because the function runs after this loop has ended.
            views[v].prepare = [item](HWND window) { choose_tree_item(window, item); };
            chosen_in_view[v] = item.has_value();
        }
        // The page's fixed panels, for a feature without a panel of its own.
        std::optional<SheetView> bare;
        // Copies the page's first view and drops its last panel, which relies on the composed
        // panel being the last in the list. The copy's prepare function is replaced before use.
        for (std::size_t v = 0; v < composed.size() && !bare; ++v)
            if (composed[v].page == page) {
                bare = views[v];
                if (!bare->panels.empty()) bare->panels.pop_back();
            }
        auto place = [&](const ComposedFigure& figure) {
            return L"Page " + std::to_wstring(page) + L" " + figure.page_caption;
        };
        // Grouped by the panel they show, which the sheet then keeps in place
        // from one picture to the next.
        std::stable_sort(features.begin(), features.end(), [&](const TreeFeature& a, const TreeFeature& b) {
            return a.view.value_or(composed.size()) < b.view.value_or(composed.size());
        });
        for (const TreeFeature& feature : features) {
            const ComposedFigure* view = feature.view ? &composed[*feature.view] : nullptr;
            // The search always finds a figure, since the page numbers were gathered from this
            // same list.
            const ComposedFigure& any =
                view != nullptr ? *view
                                : *std::find_if(composed.begin(), composed.end(), [&](const ComposedFigure& f) { return f.page == page; });
            FeatureFigure figure{sheet_label, file_prefix, page, any.page_caption, utf8(feature.keyword), feature.text,
                                 WORD(view != nullptr ? view->panel : 0), "", {}, {}};
            figure.description = utf8(place(any)) + " with feature " + figure.keyword + " (" + utf8(feature.text) +
                                 ") chosen in the tree" +
                                 (view != nullptr ? " and panel " + std::to_string(view->panel) + " in place" : ", no panel of its own") +
                                 ", " + sheet_label;
            auto first = std::find_if(features.begin(), features.end(), [&](const TreeFeature& f) { return f.view == feature.view; });
            // The composed picture already shows this feature as chosen, so it is only referred to
            // by file name and no further view is planned. Other features of the same panel each
            // get a view.
            if (view != nullptr && chosen_in_view[*feature.view] && first->item == feature.item) {
                figure.shown_in = L"composed-" + wide(file_prefix) + L"-" + std::to_wstring(page) + L"-" +
                                  std::to_wstring(view->panel) + L".png";
                plan.shown_in_composed.push_back(std::move(figure));
                continue;
            }
            // A bare view exists here, because every page in the set has at least one composed
            // figure.
            SheetView shown = view != nullptr ? views[*feature.view] : *bare;
            ChosenTreeItem item{feature.item, feature.options, feature.current};
            shown.prepare = [item](HWND window) { choose_tree_item(window, item); };
            // Both lists grow together, so added[n] is the view for added_figures[n].
            plan.added.push_back(std::move(shown));
            plan.added_figures.push_back(std::move(figure));
        }
    }
    return plan;
}

// A heading gives its children and any other top-level item gives itself: a heading with two
// children followed by a plain item yields three entries. Options opened beneath a feature are not
// entered, so they do not shift the positions.
std::vector<HTREEITEM> tree_feature_items(HWND tree) {
    std::vector<HTREEITEM> items;
    for (HTREEITEM at = TreeView_GetRoot(tree); at != nullptr; at = TreeView_GetNextSibling(tree, at)) {
        TVITEMW read{};
        read.mask = TVIF_PARAM;
        read.hItem = at;
        TreeView_GetItem(tree, &read);
        if (read.lParam != kTreeHeading) {
            items.push_back(at);
            continue;
        }
        for (HTREEITEM child = TreeView_GetChild(tree, at); child != nullptr; child = TreeView_GetNextSibling(tree, child))
            items.push_back(child);
    }
    return items;
}

void choose_tree_item(HWND page, const std::optional<ChosenTreeItem>& item) {
    HWND tree = GetDlgItem(page, IDC_FEATURE_TREE);
    if (tree == nullptr) return;
    // The page outlives the picture: the options that an earlier one opened
    // are closed again first.
    std::vector<HTREEITEM> features = tree_feature_items(tree);
    // The first child is asked for afresh each time, since the handle just deleted can no longer
    // lead to its sibling. The handles of the features themselves stay valid.
    for (HTREEITEM at : features)
        for (HTREEITEM child = TreeView_GetChild(tree, at); child != nullptr; child = TreeView_GetChild(tree, at))
            TreeView_DeleteItem(tree, child);
    // Puts the tree back at its top left, so that the scroll position of an earlier picture does
    // not carry over into this one.
    SendMessageW(tree, WM_VSCROLL, SB_TOP, 0);
    SendMessageW(tree, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    HTREEITEM chosen = nullptr;
    // Without an item, or with a position beyond the list, nothing is chosen. The steps below then
    // still run and clear the selection and the highlight.
    if (item && item->item < features.size()) chosen = features[item->item];
    HTREEITEM last = nullptr;
    if (chosen != nullptr && item) {
        for (std::size_t i = 0; i < item->options.size(); ++i) {
            TVINSERTSTRUCTW insert{};
            insert.hParent = chosen;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT | TVIF_STATE;
            // The structure asks for a writable pointer, but the control only reads the text and
            // keeps its own copy on insertion.
            insert.item.pszText = const_cast<wchar_t*>(item->options[i].c_str());
            insert.item.state = i == item->current ? TVIS_BOLD : 0;
            insert.item.stateMask = TVIS_BOLD;
            last = TreeView_InsertItem(tree, &insert);
        }
        // A feature without options has nothing to expand.
        if (last != nullptr) TreeView_Expand(tree, chosen, TVE_EXPAND);
    }
    // A null item removes the current selection.
    TreeView_SelectItem(tree, chosen);
    // Drawn as the user who clicked it sees it: highlighted, though the
    // keyboard's focus (and its focus rectangle) is elsewhere. The state is
    // set on the item itself, which every version of the control draws.
    for (HTREEITEM at : features) TreeView_SetItemState(tree, at, at == chosen ? TVIS_DROPHILITED : 0, TVIS_DROPHILITED);
    // The whole list in view where the tree has room for it, the chosen
    // item first where it has not.
    if (last != nullptr) TreeView_EnsureVisible(tree, last);
    if (chosen != nullptr) TreeView_EnsureVisible(tree, chosen);
    // Bringing an item into view may scroll the tree sideways to its start;
    // the headings stay in view at the left.
    SendMessageW(tree, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
}

// Drops one leading asterisk and turns every character other than ASCII letters, digits and
// underscores into an underscore, so "*Foo.Bar" becomes "Foo_Bar". The caller passes the same set
// for all names that must differ from one another.
std::wstring feature_stem(const std::string& file_prefix, WORD page, const std::wstring& keyword, std::set<std::wstring>& taken) {
    std::wstring name = keyword.starts_with(L"*") ? keyword.substr(1) : keyword;
    for (wchar_t& c : name)
        if (!((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_')) c = L'_';
    auto folded = [](std::wstring text) {
        for (wchar_t& c : text)
            if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
        return text;
    };
    std::wstring base = L"feature-" + wide(file_prefix) + L"-" + std::to_wstring(page) + L"-" + name;
    std::wstring stem = base;
    // Names are compared in lower case because Windows file names normally ignore case, though the
    // stem returned keeps its capitals. After "feature-ps-101-Duplex", the keyword "duplex" finds
    // its name taken and gets "feature-ps-101-duplex-2".
    for (int n = 2; !taken.insert(folded(stem)).second; ++n) stem = base + L"-" + std::to_wstring(n);
    return stem;
}

}  // namespace qxhost
