// Pages, panels and dialogs of the library filled as a driver UI fills them,
// from the library's own resources and answers and the printer description's
// choices:
//
// - the feature tree lists the printer's features as "name: current option"
//   (the edition's own format of a setting and its value where its strings
//   have one, "%1: %2" otherwise), each with the icon that the icon rules
//   choose for the current option against the current settings: first the
//   features of the page's keyword panels (named by the panels' keys or
//   owning one of their controls), in panel order, then every other feature
//   of the description, in its order, since the tree is where the user sets
//   them;
// - a control of a feature shows its current option: a combo box holds the
//   feature's options with the current one selected, an edit shows the value
//   of a feature without options (or a numeric option); an option's own
//   controls (its radio button, the check box of "True") are set when it is
//   the current one and clear otherwise;
// - spin boxes take the range their window states ("1–9999") and show their
//   default (the range's least value; 100 for a percentage that allows it);
// - list views get their column headers and a few sample rows (list_views.h);
// - preview boxes show a sheet drawn from the current settings
//   (sheet_pictures.h);
// - controls of a feature that the printer lacks appear disabled, and so do
//   an edit whose radio button is not chosen and the controls of a group box
//   headed by a check box that is clear.
//
// The tree lists printer-description keywords ("*..."); the driver's own
// settings ("%...") fill their controls but have no item.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "library_binding.h"
#include "printer_description.h"

namespace qxhost {

// One item of the feature tree: its text and the group icon beside it (0 for
// none).
// The item data (lParam) of a heading of the feature tree; a feature's is 0.
inline constexpr LPARAM kTreeHeading = 1;

struct TreeItem {
    std::wstring keyword;
    std::wstring text;
    // The heading it stands under (its category's string), or empty at the
    // top level. The items of one heading follow each other.
    std::wstring category;
    WORD icon_id = 0;
    // The feature's options as the tree lists them under its item when the
    // user opens it, and which of them is the current one.
    std::vector<std::wstring> options;
    std::size_t current = 0;
};

class PageFiller {
public:
    // `printer` is the description of the printer whose pages are filled,
    // which outlives the filler.
    PageFiller(const LanguageLibrary& library, const PrinterDescription& printer, FeatureSettings settings);
    ~PageFiller();
    PageFiller(const PageFiller&) = delete;
    PageFiller& operator=(const PageFiller&) = delete;

    void fill(HWND window, std::uint16_t template_id);

    // The tree of a page template, as fill() lists it.
    std::vector<TreeItem> tree_items(std::uint16_t page_template) const;

    // "name: option" as the edition writes a feature and its value.
    std::wstring feature_text(const DescribedFeature& feature) const;

    const FeatureSettings& settings() const { return settings_; }

private:
    std::wstring string(unsigned id) const;
    const DescribedOption* current_option(const DescribedFeature& feature) const;
    std::wstring current_value(const DescribedFeature& feature) const;
    std::wstring option_name(const DescribedOption& option) const;
    bool owns(std::uint16_t template_id, int control_id) const;
    WORD icon_of(const DescribedFeature& feature) const;
    void fill_tree(HWND window, std::uint16_t template_id);
    void fill_owned_controls(HWND window, std::uint16_t template_id);
    void disable_foreign_controls(HWND window, std::uint16_t template_id);

    const LanguageLibrary& library_;
    const PrinterDescription& printer_;
    FeatureSettings settings_;
    std::wstring pair_format_;  // "%1: %2", or the edition's own
    std::vector<HIMAGELIST> image_lists_;
    std::vector<HBITMAP> bitmaps_;
};

}  // namespace qxhost
