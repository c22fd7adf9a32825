// What the gallery page shows, gathered by the preview and written out by the
// gallery writer. Pictures are files beside index.html.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "template_reader.h"
#include "icon_family.h"
#include "image_renderer.h"
#include "shown_text.h"
#include "resource_inventory.h"

namespace qxhost {

struct Picture {
    std::wstring file;  // relative to index.html
    int width = 0, height = 0;
    std::vector<ShownText> texts;  // what the picture shows, as the image carried it
};

// A picture, or why there is none.
struct Rendering {
    std::optional<Picture> picture;
    std::string error;

    // False for a picture that was not asked for (preview --only).
    bool attempted() const { return picture.has_value() || !error.empty(); }
};

struct SheetPageFigure {
    WORD template_id = 0;
    std::wstring caption;
    std::vector<std::string> keys;
    WORD icon_id = 0;
    Rendering rendering;
};

struct SheetFigure {
    std::string label;
    std::vector<SheetPageFigure> pages;
    std::string same_as;  // label of an earlier sheet with the same pages
    std::string error;
};

// A page of a property sheet with the panels that the host composes into it:
// its fixed panels and one panel of its own (a keyword panel in the feature
// placeholder, or the page's only embedded panel).
struct ComposedFigure {
    WORD page = 0;
    std::wstring page_caption;
    WORD panel = 0;
    std::vector<WORD> fixed_panels;  // the panels shown with it
    std::vector<std::string> keys;   // the keys that name the panel in the sheet's table
    Rendering rendering;
};

struct ComposedSheet {
    std::string label;
    std::string file_prefix;  // of its pictures and anchors
    std::vector<ComposedFigure> views;
    std::string error;
};

struct DialogFigure {
    ResourceName name;
    DialogTemplate dialog;
    std::vector<std::string> named_by;
    Rendering rendering;
};

struct AbsentTemplate {
    WORD id = 0;
    std::vector<std::string> named_by;
};

struct IconImageFigure {
    DirectoryEntry entry;
    PictureFormat format;
    Rendering rendering;
};

struct IconFigure {
    ResourceName name;
    std::vector<IconImageFigure> images;
    std::vector<std::string> named_by;
};

// A contact sheet of one keyword's icons; `anchor` is also its file's stem.
struct IconFamilyFigure {
    IconFamily family;
    std::string anchor;
    Rendering rendering;
};

struct CursorFigure {
    ResourceName name;
    DirectoryEntry entry;
    PictureFormat format;
    POINT hot_spot{};
    Rendering rendering;
};

struct BitmapFigure {
    ResourceName name;
    PictureFormat format;
    Rendering rendering;
};

// Where the gallery shows a text of the edition: the pictures whose texts
// hold it, or why none does.
struct TextCoverage {
    std::vector<std::wstring> shown_in;  // picture files, in gallery order
    std::string not_shown_because;       // from the list of texts no picture shows; empty: none
};

struct StringEntry {
    unsigned id = 0;
    std::wstring text;
    TextCoverage coverage;
};

// A text of a control of a dialog template, as the template states it.
struct ControlTextEntry {
    ResourceName dialog;
    int control_id = 0;
    std::wstring text;
    TextCoverage coverage;
};

// The states a user meets beyond the pages as they open: a feature chosen
// in the tree, a combo box's list dropped down, a message box, a tooltip.
// `description` says in words what the picture shows, for its alt text
// ("Page 101 打印设置 with feature *QXDuplex selected, PostScript").

// The printing page with one feature selected in its tree and that
// feature's panel in place.
struct FeatureFigure {
    std::string sheet_label;  // "PostScript"
    std::string file_prefix;  // of the sheet ("ps")
    WORD page = 0;
    std::wstring page_caption;
    std::string keyword;  // "*QXDuplex"
    std::wstring item;    // the tree item's text as shown
    WORD panel = 0;       // shown beside it; 0: none of its own
    std::string description;
    Rendering rendering;
    // The composed picture that shows it chosen, for the first feature of a
    // composed panel, which has no picture of its own; empty: `rendering`.
    std::wstring shown_in;
};

// A combo box with its list open, in its page (or its dialog).
struct DropDownFigure {
    std::string sheet_label;  // empty: a dialog pictured on its own
    std::string file_prefix;
    WORD page = 0;            // the page it shows on; 0 for a dialog of its own
    WORD template_id = 0;     // the template that holds the combo
    int control_id = 0;
    std::vector<std::wstring> items;  // the list's items, in order
    std::string description;
    Rendering rendering;
    // Why no picture anywhere shows this combo open: its list is empty, or
    // it is disabled, wherever it shows. Empty: pictured.
    std::string not_pictured_because;
};

// One message string of the library shown as a message box with the
// edition's button words.
struct MessageFigure {
    unsigned string_id = 0;
    std::wstring text;                  // as shown (format strings filled)
    std::string icon;                   // "warning", "error", "question", "information"
    std::vector<std::wstring> buttons;  // their words, left to right
    std::string description;
    Rendering rendering;
};

// A tooltip string of the library shown over the control it describes.
struct TooltipFigure {
    unsigned string_id = 0;
    std::wstring text;
    WORD template_id = 0;  // the template holding the control
    int control_id = 0;
    std::string sheet_label;  // where it is pictured; empty: a dialog on its own
    WORD page = 0;
    std::string description;
    Rendering rendering;
};

struct InventoryRow {
    std::string type;
    std::wstring name;
    WORD language = 0;
    std::size_t size = 0;
    std::string anchor;  // where the gallery shows it
    std::string key;     // "<type number or name>-<name>", unique
};

// Another edition's gallery, for the links between them.
struct EditionLink {
    std::wstring tag;
    std::wstring href;  // relative to this gallery's page
};

struct Gallery {
    std::wstring library_file;
    std::wstring language_tag;  // of the page; empty: it names none
    std::wstring edition_name;  // "Chinese (Simplified)"; empty: the page names the library alone
    std::vector<EditionLink> other_editions;
    std::wstring side_by_side;  // link to the page of the editions side by side; empty: none
    std::wstring selection;     // what the page is limited to (preview --only); empty: the whole edition
    std::vector<std::pair<std::string, std::wstring>> facts;
    std::vector<ComposedSheet> composed;
    std::vector<SheetFigure> sheets;
    std::vector<DialogFigure> dialogs;
    std::vector<AbsentTemplate> absent_templates;
    std::vector<IconFamilyFigure> families;
    COLORREF family_ground = 0;
    std::vector<IconFigure> icons;
    std::vector<CursorFigure> cursors;
    std::vector<BitmapFigure> bitmaps;
    std::vector<FeatureFigure> features;
    std::vector<DropDownFigure> dropdowns;
    std::vector<MessageFigure> messages;
    std::vector<TooltipFigure> tooltips;
    std::vector<StringEntry> strings;
    std::vector<ControlTextEntry> control_texts;
    std::wstring manifest;
    std::vector<InventoryRow> inventory;
};

// Anchors of the figures, shared by the figures and the inventory's links.
std::string anchor_of(const char* kind, const ResourceName& name);

}  // namespace qxhost
