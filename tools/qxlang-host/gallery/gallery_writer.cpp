/*
 * Builds the gallery's HTML page in memory and writes it out in one go. write_gallery first has
 * plan_page collect the anchors and the figure that stands for each picture file, gives both to a
 * Page, and then runs through a table of sections whose writers append to page.html in turn.
 * Anchors tie the two passes together: the plan and the writers form them with the same helpers
 * and must visit the property sheets in the same order. The tables of texts come after the
 * figures, because their links lead back to them.
 */
#include "gallery_writer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "dialog_symbols.h"
#include "host_error.h"
#include "html/page.h"
#include "page_assets.h"
#include "state_figures_html.h"
#include "text.h"

namespace qxhost {
namespace {

// Links to the pictures that show a text: the first few, then how many more
// (the filter box finds them all).
constexpr std::size_t kShownLinks = 10;

// The stem serves as link text and, for repeated sheet pages, as an anchor: page-101.png gives
// page-101. The extension is matched in lower case only, and a name without it comes back whole.
std::string stem_of(const std::wstring& file) {
    std::wstring stem = file.ends_with(L".png") ? file.substr(0, file.size() - 4) : file;
    return utf8(stem);
}

std::string keys_text(const std::vector<std::string>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) text += (i ? ", " : "") + keys[i];
    return text;
}

// Joins ids as a sentence would: 5001, 5002 and 5003 for three, 5001 and 5002 for two, a lone id
// as it is. The inner test is reached from the second id on, so a list of one gets no "and".
std::string id_list(const std::vector<WORD>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? (i + 1 == ids.size() ? " and " : ", ") : "") + std::to_string(ids[i]);
    return text;
}

// "IDD_KW_WATERMARK" for 5007: the name the sources and the catalogues know a
// template by, so that the filter box finds it by that too.
std::string symbol_of(const std::wstring& template_name) {
    // Names are compared as text, so callers that have a number pass it through std::to_wstring.
    // The first match wins, and a template outside the table gives an empty string.
    for (const DialogSymbol& symbol : kDialogSymbols)
        if (template_name == symbol.name) return utf8(symbol.symbol);
    return {};
}

// Both plan_page and write_composed take the anchor from here, so a link and its figure agree. A
// page shown without a separate panel has its own number in panel; with the prefix std it would
// give composed-std-101-101.
std::string composed_anchor(const ComposedSheet& sheet, const ComposedFigure& figure) {
    return "composed-" + sheet.file_prefix + "-" + std::to_string(figure.page) + "-" + std::to_string(figure.panel);
}

// The figure of a property page: the template's first picture in a sheet
// carries its name (page-101, as the inventory links it), the others their
// picture's.
std::string sheet_page_anchor(const SheetPageFigure& figure, std::set<WORD>& seen) {
    // insert reports whether the id is new to the set, so the result depends on the calls before
    // it. With template 101 in two sheets, the first call gives page-101 and the second the stem
    // of that figure's picture, or an empty string when it has none. Call it once for each figure.
    if (seen.insert(figure.template_id).second) return "page-" + std::to_string(figure.template_id);
    return figure.rendering.picture ? stem_of(figure.rendering.picture->file) : std::string();
}

// Which figure shows which picture, and every anchor that the page holds,
// worked out before the page is written so that links go only where a
// figure is.
struct PagePlan {
    std::set<std::string> anchors;
    std::map<std::wstring, std::string> figure_of;

    void add(const std::string& anchor, const Rendering& rendering) {
        if (anchor.empty()) return;
        anchors.insert(anchor);
        // emplace keeps an entry that is already there, so a picture used by several figures stays
        // with the one planned first.
        if (rendering.picture) figure_of.emplace(rendering.picture->file, anchor);
    }
};

// The order of this walk matters twice: the first figure planned for a picture gets its links, so
// composed pages come before sheets and dialogs, and sheet_page_anchor gives out page names by
// first appearance. Change the walk over the sheets here and in write_sheets together.
PagePlan plan_page(const Gallery& gallery, bool whole) {
    PagePlan plan;
    plan.anchors.insert("top");
    plan.anchors.insert("facts");
    for (const ComposedSheet& sheet : gallery.composed)
        for (const ComposedFigure& figure : sheet.views) plan.add(composed_anchor(sheet, figure), figure.rendering);
    // Sheets that repeat another are passed over before sheet_page_anchor is called, as in
    // write_sheets, so both sets fill up alike.
    std::set<WORD> seen;
    for (const SheetFigure& sheet : gallery.sheets)
        if (sheet.same_as.empty())
            for (const SheetPageFigure& figure : sheet.pages) plan.add(sheet_page_anchor(figure, seen), figure.rendering);
    for (const DialogFigure& figure : gallery.dialogs) plan.add(anchor_of("dialog", figure.name), figure.rendering);
    for (const IconFamilyFigure& figure : gallery.families) plan.add(figure.anchor, figure.rendering);
    for (const IconFigure& icon : gallery.icons)
        for (const IconImageFigure& image : icon.images) plan.add(anchor_of("icon", icon.name), image.rendering);
    for (const CursorFigure& cursor : gallery.cursors) plan.add(anchor_of("cursor", cursor.name), cursor.rendering);
    for (const BitmapFigure& bitmap : gallery.bitmaps) plan.add(anchor_of("bitmap", bitmap.name), bitmap.rendering);
    // These tables are written for the whole edition alone, so the plan for a selection must not
    // offer links into them.
    if (whole) {
        for (const char* section : {"strings", "control-texts", "manifest", "inventory"}) plan.anchors.insert(section);
        for (const StringEntry& entry : gallery.strings) plan.anchors.insert("string-" + std::to_string(entry.id));
    }
    for (const char* section : {"composed", "sheets", "dialogs", "families", "icons", "cursors", "bitmaps"})
        plan.anchors.insert(section);
    return plan;
}

// Small pictures are shown enlarged, pixel for pixel.
int scale_for(int width, int height) {
    // The longer side decides: 16 by 16 is shown at 64 by 64, 32 by 32 also at 64 by 64, 48 by 48
    // at 96 by 96, and from 49 up a picture keeps its size. A picture of 16 by 48 is doubled, not
    // quadrupled.
    int longest = std::max(width, height);
    if (longest <= 16) return 4;
    if (longest <= 48) return 2;
    return 1;
}

// Anchor and title go into the markup unescaped, so pass literals. The anchor has to equal the one
// in write_gallery's section table, since the contents list links to it.
void heading(Page& page, const char* anchor, const char* title) {
    page.html << "<h2 id=\"" << anchor << "\">" << title << " <a class=\"top\" href=\"#top\">back to top</a></h2>";
}

void write_facts(Page& page, const Gallery& gallery) {
    heading(page, "facts", "Edition");
    page.html << "<table>";
    if (!gallery.language_tag.empty())
        page.html << "<tr><th>Language tag</th><td>" << escape(gallery.language_tag) << "</td></tr>";
    for (const auto& [label, value] : gallery.facts)
        page.html << "<tr><th>" << escape(label) << "</th><td>" << page.edition_text(value) << "</td></tr>";
    page.html << "</table>";
}

// Where a composed page's templates stand on their own in the gallery.
void write_related_templates(Page& page, const ComposedFigure& figure) {
    page.html << "<div class=\"related\">Templates: " << page.link("page-" + std::to_string(figure.page), "page " + std::to_string(figure.page));
    // The fixed panels are copied so that the figure's own panel can be added as the last one.
    // With page 101, fixed panels 5001 and 5002 and panel 5003, the line names page 101 and then
    // the three panels. A panel number equal to the page's stands for the page itself and is
    // skipped.
    std::vector<WORD> panels = figure.fixed_panels;
    panels.push_back(figure.panel);
    for (WORD panel : panels) {
        if (panel == figure.page) continue;
        page.html << " " << page.link("dialog-" + std::to_string(panel), "panel " + std::to_string(panel));
    }
    page.html << "</div>";
}

void write_composed(Page& page, const Gallery& gallery) {
    heading(page, "composed", "Composed pages");
    page.html << "<p>The pages as the host composes them in the property sheet: the printing page with its fixed panels "
                 "and each keyword panel in turn in the feature placeholder, and the other pages with the panels they "
                 "embed; each caption names the panel and the keys that name it in the sheet's table, and leads to the "
                 "templates it is made of.</p>";
    for (const ComposedSheet& sheet : gallery.composed) {
        page.html << "<h3>" << escape(sheet.label) << "</h3>";
        // An error concerns the whole sheet. It is told once here, and the figures below still get
        // their captions and anchors but no picture, so planned links keep their target.
        if (!sheet.error.empty()) page.html << "<p class=\"error\">not rendered: " << escape(sheet.error) << "</p>";
        page.html << "<div class=\"grid\">";
        for (const ComposedFigure& figure : sheet.views) {
            page.html << "<figure" << page.id_attribute(composed_anchor(sheet, figure)) << ">";
            std::string alt = "Page " + std::to_string(figure.page) + " " + utf8(figure.page_caption);
            // The alt text names a panel and its keys just when a separate panel is on the page,
            // as in "Page 101 Layout with panel 5003 (Duplex)", followed by the sheet's label.
            if (figure.panel != figure.page) {
                alt += " with panel " + std::to_string(figure.panel);
                if (!figure.keys.empty()) alt += " (" + keys_text(figure.keys) + ")";
            }
            alt += ", " + sheet.label;
            if (sheet.error.empty()) page.rendering(figure.rendering, alt);
            page.html << "<figcaption><span class=\"id\">Dialog " << figure.panel << "</span> "
                      << escape(symbol_of(std::to_wstring(figure.panel))) << " in page " << figure.page
                      << " " << page.edition_text(figure.page_caption);
            if (!figure.fixed_panels.empty()) page.html << ", with " << id_list(figure.fixed_panels);
            page.list(figure.keys, "");
            write_related_templates(page, figure);
            page.texts(figure.rendering);
            page.html << "</figcaption></figure>";
        }
        page.html << "</div>";
    }
}

void write_sheets(Page& page, const Gallery& gallery) {
    heading(page, "sheets", "Property sheets");
    page.html << "<p>The property pages in the sheet that the host builds for each dialog table, one picture for each "
                 "selected page.</p>";
    // This set must start empty and meet the same figures in the same order as the one in
    // plan_page; otherwise page-101 could land on another figure than the one the plan chose.
    std::set<WORD> seen;
    for (const SheetFigure& sheet : gallery.sheets) {
        page.html << "<h3>" << escape(sheet.label) << "</h3>";
        if (!sheet.same_as.empty()) {
            page.html << "<p>The same pages as " << escape(sheet.same_as) << ".</p>";
            // Leaving before the figures keeps the set untouched, in step with the plan.
            continue;
        }
        if (!sheet.error.empty()) page.html << "<p class=\"error\">not rendered: " << escape(sheet.error) << "</p>";
        page.html << "<div class=\"grid\">";
        for (const SheetPageFigure& figure : sheet.pages) {
            // This is the one call for the figure: a second would find the id taken and give
            // another anchor.
            page.html << "<figure" << page.id_attribute(sheet_page_anchor(figure, seen)) << ">";
            std::string alt = "Page " + std::to_string(figure.template_id) + " " + utf8(figure.caption) + " in the " +
                              sheet.label + " property sheet";
            if (sheet.error.empty()) page.rendering(figure.rendering, alt);
            page.html << "<figcaption><span class=\"id\">Dialog " << figure.template_id << "</span> "
                      << escape(symbol_of(std::to_wstring(figure.template_id))) << " " << page.edition_text(figure.caption);
            // An icon id of 0 stands for a page without a tab icon.
            if (figure.icon_id != 0)
                page.html << " &middot; tab icon " << page.link("icon-" + std::to_string(figure.icon_id), std::to_string(figure.icon_id));
            page.list(figure.keys, "");
            page.texts(figure.rendering);
            page.html << "</figcaption></figure>";
        }
        page.html << "</div>";
    }
}

void write_dialogs(Page& page, const Gallery& gallery) {
    heading(page, "dialogs", "Dialog templates");
    page.html << "<p>Every other template of the edition, pop-up dialogs as they open, child templates (the panels "
                 "of pages) as the host frames them; each with the keys and tables that name it.</p><div class=\"grid\">";
    for (const DialogFigure& figure : gallery.dialogs) {
        page.html << "<figure" << page.id_attribute(anchor_of("dialog", figure.name)) << ">";
        std::string alt = "Dialog " + utf8(figure.name.display());
        if (!figure.dialog.caption.empty()) alt += " " + utf8(figure.dialog.caption);
        alt += figure.dialog.is_child() ? ", a child template (panel)" : ", a pop-up dialog";
        page.rendering(figure.rendering, alt);
        page.html << "<figcaption><span class=\"id\">Dialog " << escape(figure.name.display()) << "</span> "
                  << escape(symbol_of(figure.name.display())) << " " << page.edition_text(figure.dialog.caption) << "<br>" << figure.dialog.cx << " × " << figure.dialog.cy
                  << " dialog units, " << (figure.dialog.is_child() ? "child" : "pop-up");
        if (!figure.dialog.typeface.empty())
            page.html << ", " << escape(figure.dialog.typeface) << " " << figure.dialog.point_size << " pt";
        page.list(figure.named_by, "named by no key");
        page.texts(figure.rendering);
        page.html << "</figcaption></figure>";
    }
    page.html << "</div>";
    // These ids have no figure to carry their keys, so a table lists them instead, and its heading
    // appears just when there are rows.
    if (!gallery.absent_templates.empty()) {
        page.html << "<h3>Identifiers that the tables return without a template in the edition</h3><table>"
                     "<tr><th>Dialog</th><th>Named by</th></tr>";
        for (const AbsentTemplate& absent : gallery.absent_templates) {
            page.html << "<tr><td>" << absent.id << "</td><td>";
            page.list(absent.named_by, "");
            page.html << "</td></tr>";
        }
        page.html << "</table>";
    }
}

// Gives an empty option words that can be read in the alt text; the data-option attribute keeps
// the raw value.
std::string option_label(const std::wstring& option) { return option.empty() ? "(empty option)" : utf8(option); }

// Builds the text for one tile, for example "Auto when Duplex=None and Tray=Upper, icon 60, row
// 12". The first condition is joined with "when" and later ones with "and"; a row without
// conditions goes straight on to the icon.
std::string describe_row(const FamilyCell& cell) {
    std::string text = option_label(cell.option);
    for (std::size_t k = 0; k < cell.conditions.size(); ++k)
        text += (k == 0 ? " when " : " and ") + utf8(cell.conditions[k].keyword) + "=" + utf8(cell.conditions[k].option);
    return text + ", icon " + std::to_string(cell.icon) + ", row " + std::to_string(cell.row);
}

void write_families(Page& page, const Gallery& gallery) {
    // Seven characters and the terminating null fill the buffer exactly. The channels are taken
    // out one by one because a COLORREF holds red in its lowest byte, so printing the number
    // itself would swap red and blue; RGB(240, 236, 224) gives #F0ECE0.
    char ground[8];
    std::snprintf(ground, sizeof ground, "#%02X%02X%02X", GetRValue(gallery.family_ground), GetGValue(gallery.family_ground),
                  GetBValue(gallery.family_ground));
    heading(page, "families", "Icon families");
    page.html << "<p>One contact sheet for each keyword of the icon rule tables, "
                 "so that siblings are seen together: every row of the keyword in the table that the library hands for "
                 "it, the default rows (options ending in DEF, marked with a blue frame) first, then the options in the "
                 "order of their first rows, each option's rows in table order. Each icon is loaded from the library "
                 "with LoadImage at 32 &times; 32 and drawn with DrawIconEx on the ground of the library's dialogs, "
                 "COLOR_BTNFACE (" << ground << " here), at its real size and four times enlarged, pixel for pixel. "
                 "Under it: the option exactly as the row gives it, the conditions that the row sets on other keywords, "
                 "&ldquo;otherwise&rdquo; for an option's unconditional row after conditional ones, the icon and the "
                 "row, and &ldquo;never chosen&rdquo; for a row that an earlier one always wins over. An icon in a "
                 "sheet leads to its entry under <a href=\"#icons\">Icons</a>.</p>";
    for (const IconFamilyFigure& figure : gallery.families) {
        page.html << "<figure class=\"family\"" << page.id_attribute(figure.anchor) << " data-keyword=\""
                  << escape(figure.family.keyword) << "\">";
        std::string alt = "Icon family " + utf8(figure.family.keyword) + ": " + std::to_string(figure.family.cells.size()) +
                          (figure.family.cells.size() == 1 ? " row of " : " rows of ") + figure.family.table;
        if (figure.rendering.picture) {
            // The map needs the sheet at its size: a wide one scrolls in its box.
            std::string map = "map-" + figure.anchor;
            page.html << "<div class=\"scroll\">";
            // Scale 1 matters: area coordinates count displayed pixels, so an enlarged picture
            // would shift the links away from their tiles. The map name given here has to be the
            // one on the map element below.
            page.image(*figure.rendering.picture, alt, 1, nullptr, map);
            page.html << "</div><map name=\"" << escape(map) << "\">";
            // One area for each icon tile, over both of its pictures.
            for (const FamilyCell& cell : figure.family.cells) {
                // The smallest rectangle around both pictures: an icon from 8,8 to 40,40 and its
                // enlargement from 48,8 to 176,136 give 8,8 to 176,136.
                RECT tile{std::min(cell.actual.left, cell.enlarged.left), std::min(cell.actual.top, cell.enlarged.top),
                          std::max(cell.actual.right, cell.enlarged.right), std::max(cell.actual.bottom, cell.enlarged.bottom)};
                page.html << "<area shape=\"rect\" coords=\"" << tile.left << "," << tile.top << "," << tile.right << ","
                          << tile.bottom << "\"";
                // A tile without icon_present keeps its area, with alt text and data-option, but
                // gets no link.
                if (cell.icon_present) page.html << " href=\"#icon-" << cell.icon << "\"";
                page.html << " alt=\"" << escape(describe_row(cell)) << "\" data-option=\"" << escape(cell.option) << "\">";
            }
            page.html << "</map>";
        } else {
            page.rendering(figure.rendering, alt);
        }
        page.html << "<figcaption><span class=\"id\">" << escape(figure.family.keyword) << "</span> " << figure.family.table
                  << ", " << figure.family.cells.size() << (figure.family.cells.size() == 1 ? " row, " : " rows, ")
                  << figure.family.options << (figure.family.options == 1 ? " option" : " options");
        // A family with no rows also counts as having no default row, since none_of holds for an
        // empty range.
        if (std::none_of(figure.family.cells.begin(), figure.family.cells.end(), [](const FamilyCell& c) { return c.is_default; }))
            page.html << ", no default row";
        page.html << "</figcaption></figure>";
    }
}

// A rule names its keyword first: "*QXDuplex "Auto" when ... (IconRuleTable row 60)".
std::string rule_with_family(const Page& page, const std::map<std::string, std::string>& family_of, const std::string& rule) {
    // The space and quotation mark before the option end the keyword, which then has to match a
    // family's keyword exactly, a leading asterisk included.
    std::size_t end = rule.find(" \"");
    auto family = family_of.find(rule.substr(0, end));
    // When the mark is not found, substr above took the whole rule, and this test returns before
    // substr(end), which would throw for npos. A keyword that has no family sheet is written
    // without a link too.
    if (end == std::string::npos || family == family_of.end()) return escape(rule);
    return page.link(family->second, escape(rule.substr(0, end))) + escape(rule.substr(end));
}

void write_icons(Page& page, const Gallery& gallery) {
    std::map<std::string, std::string> family_of;  // keyword -> its sheet's anchor
    for (const IconFamilyFigure& figure : gallery.families) family_of.emplace(utf8(figure.family.keyword), figure.anchor);
    heading(page, "icons", "Icons");
    page.html << "<p>Every image of every group icon, on a chequered ground where it is "
                 "transparent; with the rule rows and pages that name the icon, each rule leading to its keyword's "
                 "family sheet.</p><div class=\"grid icon\">";
    for (const IconFigure& icon : gallery.icons) {
        // One id stands for all images of the icon, which is why plan_page adds the same anchor
        // for each of them.
        page.html << "<figure" << page.id_attribute(anchor_of("icon", icon.name)) << ">";
        for (const IconImageFigure& image : icon.images) {
            page.html << "<span class=\"checker\">";
            // A rendering without a picture has no size to go by, hence the 1. Each image is
            // scaled on its own, so images of 16 and 32 pixels both appear 64 pixels wide.
            int scale = image.rendering.picture ? scale_for(image.rendering.picture->width, image.rendering.picture->height) : 1;
            page.rendering(image.rendering,
                           "Icon " + utf8(icon.name.display()) + ", image " + std::to_string(image.entry.image_id) + ": " +
                               image.format.describe(),
                           scale, "pixelated");
            page.html << "</span> ";
        }
        page.html << "<figcaption><span class=\"id\">Icon " << escape(icon.name.display()) << "</span>";
        for (const IconImageFigure& image : icon.images)
            page.html << "<br>image " << image.entry.image_id << ": " << escape(image.format.describe());
        if (icon.named_by.empty()) {
            page.html << "<div class=\"keys\">named by no rule</div>";
        } else {
            page.html << "<details><summary>" << icon.named_by.size() << (icon.named_by.size() == 1 ? " rule" : " rules")
                      << "</summary><div class=\"keys\">";
            for (std::size_t i = 0; i < icon.named_by.size(); ++i)
                page.html << (i ? "<br>" : "") << rule_with_family(page, family_of, icon.named_by[i]);
            page.html << "</div></details>";
        }
        page.html << "</figcaption></figure>";
    }
    page.html << "</div>";
}

void write_cursors(Page& page, const Gallery& gallery) {
    heading(page, "cursors", "Cursors");
    page.html << "<p>Shown four times enlarged; the ring marks the hot spot.</p><div class=\"grid\">";
    for (const CursorFigure& cursor : gallery.cursors) {
        page.html << "<figure" << page.id_attribute(anchor_of("cursor", cursor.name)) << "><span class=\"cursor checker\">";
        page.rendering(cursor.rendering,
                       "Cursor " + utf8(cursor.name.display()) + ", image " + std::to_string(cursor.entry.image_id) + ": " +
                           cursor.format.describe(),
                       4, "pixelated");
        // The ring is placed over the middle of the enlarged pixel: at four times the size,
        // coordinate 5 covers 20 to 23, and 5 * 4 + 2 gives 22. The factor must match the scale of
        // 4 passed to rendering above.
        if (cursor.rendering.picture)
            page.html << "<span class=\"hotspot\" style=\"left:" << cursor.hot_spot.x * 4 + 2 << "px;top:"
                      << cursor.hot_spot.y * 4 + 2 << "px\"></span>";
        page.html << "</span><figcaption><span class=\"id\">Cursor " << escape(cursor.name.display()) << "</span><br>image "
                  << cursor.entry.image_id << ": " << escape(cursor.format.describe()) << "<br>hot spot (" << cursor.hot_spot.x
                  << ", " << cursor.hot_spot.y << ")</figcaption></figure>";
    }
    page.html << "</div>";
}

void write_bitmaps(Page& page, const Gallery& gallery) {
    heading(page, "bitmaps", "Bitmaps");
    page.html << "<div class=\"grid\">";
    for (const BitmapFigure& bitmap : gallery.bitmaps) {
        page.html << "<figure" << page.id_attribute(anchor_of("bitmap", bitmap.name)) << ">";
        // Bitmaps go by the same size steps as icons, so a large one keeps its size.
        int scale = bitmap.rendering.picture ? scale_for(bitmap.rendering.picture->width, bitmap.rendering.picture->height) : 1;
        page.rendering(bitmap.rendering, "Bitmap " + utf8(bitmap.name.display()) + ": " + bitmap.format.describe(), scale,
                       "pixelated");
        page.html << "<figcaption><span class=\"id\">Bitmap " << escape(bitmap.name.display()) << "</span><br>"
                  << escape(bitmap.format.describe()) << "</figcaption></figure>";
    }
    page.html << "</div>";
}

// The pictures that show a text, or why none does.
void write_coverage(Page& page, const TextCoverage& coverage) {
    // When no picture shows the text, a recorded reason takes precedence over the plain remark.
    if (coverage.shown_in.empty()) {
        page.html << "<span class=\"keys\">"
                  << (coverage.not_shown_because.empty() ? std::string("in no picture")
                                                         : "not shown: " + escape(coverage.not_shown_because))
                  << "</span>";
        return;
    }
    // Twelve pictures give ten links and "and 2 more"; exactly ten give ten links and no remark.
    for (std::size_t i = 0; i < coverage.shown_in.size() && i < kShownLinks; ++i) {
        const std::wstring& file = coverage.shown_in[i];
        // The link goes to the figure that holds the picture, not to the picture file; the stem is
        // what the reader sees.
        page.html << (i ? " " : "") << page.link(page.figure_of(file), escape(stem_of(file)));
    }
    if (coverage.shown_in.size() > kShownLinks)
        page.html << " <span class=\"keys\">and " << coverage.shown_in.size() - kShownLinks << " more</span>";
}

// Has to run after the sections with figures and before the control texts: the index taken here
// covers what is written so far, and write_control_texts asks for links without taking one of its
// own. plan_page adds nothing for the features, drop-down lists, messages and tooltips.
void write_strings(Page& page, const Gallery& gallery) {
    // Every figure section is written by now: the rows link to any of them.
    page.index_written_figures();
    heading(page, "strings", "Strings");
    page.html << "<p>" << gallery.strings.size()
              << " strings of the string tables, each with the pictures that show it.</p>"
                 "<div class=\"scroll\"><table><tr><th>Id</th><th>Text</th><th>Shown in</th></tr>";
    for (const StringEntry& entry : gallery.strings) {
        page.html << "<tr" << page.id_attribute("string-" + std::to_string(entry.id)) << " data-filter><td>" << entry.id
                  << "</td><td" << page.lang_attribute() << ">" << escape(entry.text) << "</td><td class=\"shown\">";
        write_coverage(page, entry.coverage);
        page.html << "</td></tr>";
    }
    page.html << "</table></div>";
}

void write_control_texts(Page& page, const Gallery& gallery) {
    heading(page, "control-texts", "Control texts");
    page.html << "<p>" << gallery.control_texts.size()
              << " texts of the controls of the dialog templates, as the templates state them, each with the pictures "
                 "that show it.</p><div class=\"scroll\"><table><tr><th>Dialog</th><th>Control</th><th>Text</th>"
                 "<th>Shown in</th></tr>";
    // Controls of one dialog can share an id, as static texts often do, while an id on the page
    // must be unique. Three texts of control 65535 in dialog 5007 get control-5007-65535, then the
    // same with -2 and with -3. The count is kept under the anchor without its suffix, so repeats
    // find the same counter.
    std::map<std::string, int> taken;
    for (const ControlTextEntry& entry : gallery.control_texts) {
        std::string dialog = utf8(entry.dialog.display());
        std::string anchor = "control-" + dialog + "-" + std::to_string(entry.control_id);
        int n = ++taken[anchor];
        if (n > 1) anchor += "-" + std::to_string(n);
        // A template's figure may stand among the dialogs or among the property pages. The dialog
        // anchor is tried first, and the page anchor is the fallback without a further check.
        std::string dialog_anchor = page.has("dialog-" + dialog) ? "dialog-" + dialog : "page-" + dialog;
        page.html << "<tr" << page.id_attribute(anchor) << " data-filter><td>" << page.link(dialog_anchor, escape(dialog))
                  << "</td><td>" << entry.control_id << "</td><td" << page.lang_attribute() << ">" << escape(entry.text)
                  << "</td><td class=\"shown\">";
        write_coverage(page, entry.coverage);
        page.html << "</td></tr>";
    }
    page.html << "</table></div>";
}

void write_manifest(Page& page, const Gallery& gallery) {
    heading(page, "manifest", "Manifest");
    page.html << "<pre>" << escape(gallery.manifest) << "</pre>";
}

void write_inventory(Page& page, const Gallery& gallery) {
    heading(page, "inventory", "Every resource");
    page.html << "<div class=\"scroll\"><table><tr><th>Type</th><th>Name</th><th>Language</th><th>Bytes</th><th>Shown</th></tr>";
    // Room for 0x, four hex digits and the null: US English, 1033, is printed as 0x0409.
    char language[8];
    for (const InventoryRow& row : gallery.inventory) {
        std::snprintf(language, sizeof language, "0x%04X", row.language);
        page.html << "<tr" << page.id_attribute("res-" + row.key) << "><td>" << escape(row.type) << "</td><td>"
                  << escape(row.name) << "</td><td>" << language << "</td><td>" << row.size << "</td><td>";
        if (!row.anchor.empty()) page.html << "<a href=\"#" << escape(row.anchor) << "\">" << escape(row.anchor) << "</a>";
        page.html << "</td></tr>";
    }
    page.html << "</table></div>";
}

// "Chinese (Simplified) · zh-CN": what the page's title and heading call the edition.
std::string edition_label(const Gallery& gallery) {
    std::string label = utf8(gallery.edition_name);
    // The separator is a middle dot in UTF-8, added when a name stands before it: a tag alone
    // gives just zh-CN, and neither gives an empty string, which makes write_gallery leave out its
    // comma. The space after the escape also ends it; a hex digit there would be read as part of
    // it.
    if (!gallery.language_tag.empty()) label += (label.empty() ? "" : " \xC2\xB7 ") + utf8(gallery.language_tag);
    return label;
}

void write_other_editions(Page& page, const Gallery& gallery) {
    if (gallery.other_editions.empty() && gallery.side_by_side.empty()) return;
    page.html << "<p class=\"editions\">";
    if (!gallery.other_editions.empty()) {
        page.html << "<span>The other editions:</span>";
        for (const EditionLink& edition : gallery.other_editions)
            page.html << "<a href=\"" << escape(edition.href) << "\" hreflang=\"" << escape(edition.tag) << "\">"
                      << escape(edition.tag) << "</a>";
    }
    if (!gallery.side_by_side.empty())
        page.html << "<a href=\"" << escape(gallery.side_by_side) << "\">all editions side by side</a>";
    page.html << "</p>";
}

// The sections of the states a user meets (states/).
void write_features(Page& page, const Gallery& gallery) { page.html << state_section_html(gallery, StateSection::features); }
// These wrappers give state_section_html the signature that the section table's function pointers
// call for.
void write_dropdowns(Page& page, const Gallery& gallery) { page.html << state_section_html(gallery, StateSection::dropdowns); }
void write_messages(Page& page, const Gallery& gallery) { page.html << state_section_html(gallery, StateSection::messages); }
void write_tooltips(Page& page, const Gallery& gallery) { page.html << state_section_html(gallery, StateSection::tooltips); }

}  // namespace

// Writes the page to path or throws HostError. The plan has to be complete before the first
// section runs, because early sections link to later ones, such as a composed page to its dialog
// templates.
void write_gallery(const Gallery& gallery, const std::wstring& path) {
    // The page of a selection shows the sections that hold some of its
    // pictures, and the edition's facts.
    bool whole = gallery.selection.empty();
    PagePlan plan = plan_page(gallery, whole);
    struct Section {
        const char* anchor;
        const char* label;
        // Governs both the entry in the contents list and the call of write, so the list never
        // leads to a section that is left out.
        bool shown;
        void (*write)(Page&, const Gallery&);
    };
    // The order here is the order on the page. Strings must stay below the sections with figures,
    // and control texts below strings, for the links in their tables. On a whole page the template
    // and image sections appear even when empty, while features, drop-down lists, messages and
    // tooltips need content in either case.
    const Section sections[] = {
        {"composed", "Composed pages", whole || !gallery.composed.empty(), write_composed},
        {"facts", "Edition", true, write_facts},
        {"features", "Features", !gallery.features.empty(), write_features},
        {"dropdowns", "Drop-down lists", !gallery.dropdowns.empty(), write_dropdowns},
        {"messages", "Message boxes", !gallery.messages.empty(), write_messages},
        {"tooltips", "Tooltips", !gallery.tooltips.empty(), write_tooltips},
        {"sheets", "Property sheets", whole || !gallery.sheets.empty(), write_sheets},
        {"dialogs", "Dialog templates", whole || !gallery.dialogs.empty(), write_dialogs},
        {"families", "Icon families", whole || !gallery.families.empty(), write_families},
        {"icons", "Icons", whole || !gallery.icons.empty(), write_icons},
        {"cursors", "Cursors", whole || !gallery.cursors.empty(), write_cursors},
        {"bitmaps", "Bitmaps", whole || !gallery.bitmaps.empty(), write_bitmaps},
        {"strings", "Strings", whole, write_strings},
        {"control-texts", "Control texts", whole, write_control_texts},
        {"manifest", "Manifest", whole, write_manifest},
        {"inventory", "Every resource", whole, write_inventory},
    };

    // The page is in the edition's language; its own English words say so.
    Page page(gallery.language_tag, plan.anchors, plan.figure_of);
    std::string edition = edition_label(gallery);
    page.html << "<!DOCTYPE html>\n<html";
    if (!gallery.language_tag.empty()) page.html << " lang=\"" << escape(gallery.language_tag) << "\"";
    page.html << "><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                 "<title lang=\"en\">"
              << escape(gallery.library_file);
    if (!edition.empty()) page.html << ", " << escape(edition);
    if (whole) page.html << ": gallery";
    else page.html << ": " << escape(gallery.selection);
    page.html << "</title><style>" << kPageStyle << "</style></head><body lang=\"en\">";
    page.html << "<h1 id=\"top\">" << escape(gallery.library_file);
    if (!edition.empty()) page.html << ", " << escape(edition);
    if (whole) page.html << ": the edition as the host shows it</h1>";
    else
        page.html << ": the pictures of " << escape(gallery.selection)
                  << "</h1><p>Made by <code>preview --only " << escape(gallery.selection)
                  << "</code>, which pictures one template or picture and replaces its files in the gallery; "
                     "<a href=\"index.html\">index.html</a> shows the whole edition as its last whole run made it.</p>";
    write_other_editions(page, gallery);
    page.html << "<nav class=\"toc\">";
    for (const Section& section : sections)
        if (section.shown) page.html << "<a href=\"#" << section.anchor << "\">" << section.label << "</a>";
    page.html << "<input id=\"filter\" type=\"search\" placeholder=\"Filter: a text, an id, a keyword\" "
                 "aria-label=\"Show only the pictures and rows that hold this text\"><span id=\"filter-status\" "
                 "aria-live=\"polite\"></span></nav>";
    for (const Section& section : sections)
        if (section.shown) section.write(page, gallery);
    // The script stands at the end of the body, so that the filter box and the rows exist when it
    // runs.
    page.html << "<script>" << kPageScript << "</script></body></html>\n";

    // The page is complete before the file is opened, and opening with wb empties an existing
    // file; an exception from a section thus leaves the earlier page as it was.
    std::string text = page.html.str();
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr) throw HostError("cannot write " + utf8(path));
    // The result is kept and not acted on at once, so that fclose runs after a short write too.
    // fclose can fail by itself when it brings out buffered bytes, hence the second test.
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) throw HostError("cannot write " + utf8(path));
}

}  // namespace qxhost
