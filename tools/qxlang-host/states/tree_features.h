// The printing page with each feature of its tree chosen in turn. The tree
// lists the printer's features (filling/page_filler.h); choosing one shows
// its panel in the page's feature placeholder: the composed view of the
// panel whose keys name the feature, or whose controls the feature owns.
//
// A composed view of a page with a tree shows the tree with the first
// feature of its panel chosen, so that it is that feature's picture; every
// other feature gets a picture of its own, feature-<sheet>-<page>-<keyword>,
// with its panel in place (or none, for a feature without a panel of its
// own). So each feature is pictured chosen once, and a panel appears once
// for each feature it serves.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "gallery.h"
#include "library_binding.h"
#include "printer_description.h"
#include "property_sheet_renderer.h"

namespace qxhost {

struct TreeFeature {
    std::wstring keyword;
    std::wstring text;       // the item as the tree shows it
    std::size_t item = 0;    // its place among the tree's items
    std::optional<std::size_t> view;  // the composed view that shows its panel (index into `views`)
    std::vector<std::wstring> options;  // its options, as the tree lists them under it
    std::size_t current = 0;            // the current one among them
};

// The features of the tree of `page` (a page template with the feature
// tree; none for another page), each with the view of its panel.
std::vector<TreeFeature> tree_features(const LanguageLibrary& library, const PrinterDescription& printer, WORD page,
                                       std::span<const ComposedFigure> views);

// The feature views of a sheet: `prepare` set on every composed view of a
// page with a tree (its first feature chosen, or none), the views to add for
// the other features, and a figure for every feature (those of the composed
// views with `shown_in` set), the added ones' in the order of `added`.
struct FeaturePlan {
    std::vector<SheetView> added;
    std::vector<FeatureFigure> added_figures;
    std::vector<FeatureFigure> shown_in_composed;
};
FeaturePlan plan_feature_views(const LanguageLibrary& library, const PrinterDescription& printer, const std::string& sheet_label,
                               const std::string& file_prefix, std::span<const ComposedFigure> composed,
                               std::span<SheetView> views);

// The feature items of a filled tree in their order (PageFiller::tree_items):
// those under each heading, and any at the top level.
std::vector<HTREEITEM> tree_feature_items(HWND tree);

// Chooses feature item `item` of the page's feature tree (none: no item chosen),
// scrolled into view from the top, as the user would find it, and opens it:
// its options listed under it, the current one in bold, as the user sets
// the feature there where no control of a panel shows it.
struct ChosenTreeItem {
    std::size_t item = 0;
    std::vector<std::wstring> options;
    std::size_t current = 0;
};
void choose_tree_item(HWND page, const std::optional<ChosenTreeItem>& chosen);

// "feature-ps-101-QXDuplex": the keyword without its asterisk, other
// characters than letters, digits and _ as _; keywords that differ only in
// letter case numbered, as file names do not tell case apart.
std::wstring feature_stem(const std::string& file_prefix, WORD page, const std::wstring& keyword,
                          std::set<std::wstring>& taken);

}  // namespace qxhost
