#include "gallery_writer.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "host_error.h"
#include "state_figures_html.h"
#include "text.h"

namespace qxhost {
namespace {

std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string escape(std::wstring_view text) { return escape(utf8(text)); }

const char kStyle[] = R"(
body { font-family: "WenQuanYi Micro Hei", "Microsoft YaHei", sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.5em; } h2 { margin-top: 2em; border-bottom: 1px solid #bbb; } h3 { font-size: 1.05em; margin: 1.2em 0 .4em; }
nav a { margin-right: 1em; }
.grid { display: flex; flex-wrap: wrap; gap: 1em; align-items: flex-start; }
figure { margin: 0; padding: .6em; border: 1px solid #ccc; background: #fafafa; }
figcaption { font-size: .85em; margin-top: .4em; max-width: 40em; }
figcaption .id { font-weight: bold; }
.keys { color: #444; } .error { color: #b00; font-weight: bold; }
.checker { background: repeating-conic-gradient(#ddd 0 25%, #fff 0 50%) 0 0 / 8px 8px; display: inline-block; }
.pixelated { image-rendering: pixelated; }
.cursor { position: relative; display: inline-block; }
.hotspot { position: absolute; width: 7px; height: 7px; margin: -4px 0 0 -4px; border: 1px solid red; border-radius: 50%; }
.family { margin-bottom: 1em; } .family img { display: block; }
.icon figure { padding: .4em; } .icon figcaption { max-width: 16em; }
table { border-collapse: collapse; font-size: .85em; } td, th { border: 1px solid #ccc; padding: .15em .5em; text-align: left; }
details summary { cursor: pointer; }
pre { background: #f4f4f4; padding: .6em; overflow-x: auto; }
)";

class Page {
public:
    std::ostringstream html;

    // An id attribute, once per document.
    std::string id_attribute(const std::string& anchor) {
        if (anchor.empty() || !ids_.insert(anchor).second) return {};
        return " id=\"" + escape(anchor) + "\"";
    }

    void image(const Picture& picture, int scale = 1, const char* css_class = nullptr) {
        html << "<img src=\"" << escape(picture.file) << "\" width=\"" << picture.width * scale << "\" height=\""
             << picture.height * scale << "\" alt=\"" << escape(picture.file) << "\"";
        if (css_class) html << " class=\"" << css_class << "\"";
        html << ">";
    }

    void rendering(const Rendering& rendering, int scale = 1, const char* css_class = nullptr) {
        if (rendering.picture) image(*rendering.picture, scale, css_class);
        else html << "<div class=\"error\">not rendered: " << escape(rendering.error) << "</div>";
    }

    void list(const std::vector<std::string>& items, const char* empty) {
        if (items.empty()) {
            html << "<div class=\"keys\">" << empty << "</div>";
            return;
        }
        html << "<div class=\"keys\">";
        for (std::size_t i = 0; i < items.size(); ++i) html << (i ? "<br>" : "") << escape(items[i]);
        html << "</div>";
    }

private:
    std::set<std::string> ids_;
};

// Small pictures are shown enlarged, pixel for pixel.
int scale_for(int width, int height) {
    int longest = std::max(width, height);
    if (longest <= 16) return 4;
    if (longest <= 48) return 2;
    return 1;
}

void write_facts(Page& page, const Gallery& gallery) {
    page.html << "<h2 id=\"facts\">Edition</h2><table>";
    for (const auto& [label, value] : gallery.facts)
        page.html << "<tr><th>" << escape(label) << "</th><td>" << escape(value) << "</td></tr>";
    page.html << "</table>";
}

std::string id_list(const std::vector<WORD>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? (i + 1 == ids.size() ? " and " : ", ") : "") + std::to_string(ids[i]);
    return text;
}

void write_composed(Page& page, const Gallery& gallery) {
    page.html << "<h2 id=\"composed\">Composed pages</h2>"
                 "<p>The pages as the host composes them in the property sheet: the printing page with its fixed panels "
                 "and each keyword panel in turn in the feature placeholder, and the other pages with the panels they "
                 "embed; each caption names the panel and the keys that name it in the sheet's table.</p>";
    for (const ComposedSheet& sheet : gallery.composed) {
        page.html << "<h3>" << escape(sheet.label) << "</h3>";
        if (!sheet.error.empty()) page.html << "<p class=\"error\">not rendered: " << escape(sheet.error) << "</p>";
        page.html << "<div class=\"grid\">";
        for (const ComposedFigure& figure : sheet.views) {
            page.html << "<figure"
                      << page.id_attribute("composed-" + sheet.file_prefix + "-" + std::to_string(figure.page) + "-" +
                                           std::to_string(figure.panel))
                      << ">";
            if (sheet.error.empty()) page.rendering(figure.rendering);
            page.html << "<figcaption><span class=\"id\">Dialog " << figure.panel << "</span> in page " << figure.page
                      << " " << escape(figure.page_caption);
            if (!figure.fixed_panels.empty()) page.html << ", with " << id_list(figure.fixed_panels);
            page.list(figure.keys, "");
            page.html << "</figcaption></figure>";
        }
        page.html << "</div>";
    }
}

void write_sheets(Page& page, const Gallery& gallery) {
    page.html << "<h2 id=\"sheets\">Property sheets</h2>"
                 "<p>The property pages in the sheet that the host builds for each dialog table, one picture for each "
                 "selected page.</p>";
    for (const SheetFigure& sheet : gallery.sheets) {
        page.html << "<h3>" << escape(sheet.label) << "</h3>";
        if (!sheet.same_as.empty()) {
            page.html << "<p>The same pages as " << escape(sheet.same_as) << ".</p>";
            continue;
        }
        if (!sheet.error.empty()) page.html << "<p class=\"error\">not rendered: " << escape(sheet.error) << "</p>";
        page.html << "<div class=\"grid\">";
        for (const SheetPageFigure& figure : sheet.pages) {
            page.html << "<figure" << page.id_attribute("page-" + std::to_string(figure.template_id)) << ">";
            if (sheet.error.empty()) page.rendering(figure.rendering);
            page.html << "<figcaption><span class=\"id\">Dialog " << figure.template_id << "</span> "
                      << escape(figure.caption);
            if (figure.icon_id != 0) page.html << " &middot; tab icon " << figure.icon_id;
            page.list(figure.keys, "");
            page.html << "</figcaption></figure>";
        }
        page.html << "</div>";
    }
}

void write_dialogs(Page& page, const Gallery& gallery) {
    page.html << "<h2 id=\"dialogs\">Dialog templates</h2>"
                 "<p>Every other template of the edition, pop-up dialogs as they open, child templates (the panels "
                 "of pages) as the host frames them; each with the keys and tables that name it.</p><div class=\"grid\">";
    for (const DialogFigure& figure : gallery.dialogs) {
        page.html << "<figure" << page.id_attribute(anchor_of("dialog", figure.name)) << ">";
        page.rendering(figure.rendering);
        page.html << "<figcaption><span class=\"id\">Dialog " << escape(figure.name.display()) << "</span> "
                  << escape(figure.dialog.caption) << "<br>" << figure.dialog.cx << " × " << figure.dialog.cy
                  << " dialog units, " << (figure.dialog.is_child() ? "child" : "pop-up");
        if (!figure.dialog.typeface.empty())
            page.html << ", " << escape(figure.dialog.typeface) << " " << figure.dialog.point_size << " pt";
        page.list(figure.named_by, "named by no key");
        page.html << "</figcaption></figure>";
    }
    page.html << "</div>";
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

std::string describe_row(const FamilyCell& cell) {
    std::string text = utf8(cell.option);
    for (std::size_t k = 0; k < cell.conditions.size(); ++k)
        text += (k == 0 ? " when " : " and ") + utf8(cell.conditions[k].keyword) + "=" + utf8(cell.conditions[k].option);
    return text + ", icon " + std::to_string(cell.icon) + ", row " + std::to_string(cell.row);
}

void write_families(Page& page, const Gallery& gallery) {
    char ground[8];
    std::snprintf(ground, sizeof ground, "#%02X%02X%02X", GetRValue(gallery.family_ground), GetGValue(gallery.family_ground),
                  GetBValue(gallery.family_ground));
    page.html << "<h2 id=\"families\">Icon families</h2><p>One contact sheet for each keyword of the icon rule tables, "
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
        if (figure.rendering.picture) {
            const Picture& picture = *figure.rendering.picture;
            page.html << "<img src=\"" << escape(picture.file) << "\" width=\"" << picture.width << "\" height=\""
                      << picture.height << "\" alt=\"" << escape(figure.family.keyword) << "\" usemap=\"#map-"
                      << escape(figure.anchor) << "\"><map name=\"map-" << escape(figure.anchor) << "\">";
            for (const FamilyCell& cell : figure.family.cells) {
                for (const RECT& rect : {cell.actual, cell.enlarged}) {
                    page.html << "<area shape=\"rect\" coords=\"" << rect.left << "," << rect.top << "," << rect.right
                              << "," << rect.bottom << "\"";
                    if (cell.icon_present) page.html << " href=\"#icon-" << cell.icon << "\"";
                    page.html << " alt=\"" << escape(cell.option) << "\" title=\"" << escape(describe_row(cell)) << "\">";
                }
            }
            page.html << "</map>";
        } else {
            page.rendering(figure.rendering);
        }
        page.html << "<figcaption><span class=\"id\">" << escape(figure.family.keyword) << "</span> " << figure.family.table
                  << ", " << figure.family.cells.size() << (figure.family.cells.size() == 1 ? " row, " : " rows, ")
                  << figure.family.options << (figure.family.options == 1 ? " option" : " options");
        if (std::none_of(figure.family.cells.begin(), figure.family.cells.end(), [](const FamilyCell& c) { return c.is_default; }))
            page.html << ", no default row";
        page.html << "</figcaption></figure>";
    }
}

void write_icons(Page& page, const Gallery& gallery) {
    page.html << "<h2 id=\"icons\">Icons</h2><p>Every image of every group icon, on a chequered ground where it is "
                 "transparent; with the rule rows and pages that name the icon.</p><div class=\"grid icon\">";
    for (const IconFigure& icon : gallery.icons) {
        page.html << "<figure" << page.id_attribute(anchor_of("icon", icon.name)) << ">";
        for (const IconImageFigure& image : icon.images) {
            page.html << "<span class=\"checker\">";
            int scale = image.rendering.picture ? scale_for(image.rendering.picture->width, image.rendering.picture->height) : 1;
            page.rendering(image.rendering, scale, "pixelated");
            page.html << "</span> ";
        }
        page.html << "<figcaption><span class=\"id\">Icon " << escape(icon.name.display()) << "</span>";
        for (const IconImageFigure& image : icon.images)
            page.html << "<br>image " << image.entry.image_id << ": " << escape(image.format.describe());
        if (icon.named_by.empty()) {
            page.html << "<div class=\"keys\">named by no rule</div>";
        } else {
            page.html << "<details><summary>" << icon.named_by.size() << (icon.named_by.size() == 1 ? " rule" : " rules")
                      << "</summary>";
            page.list(icon.named_by, "");
            page.html << "</details>";
        }
        page.html << "</figcaption></figure>";
    }
    page.html << "</div>";
}

void write_cursors(Page& page, const Gallery& gallery) {
    page.html << "<h2 id=\"cursors\">Cursors</h2><p>Shown four times enlarged; the ring marks the hot spot.</p>"
                 "<div class=\"grid\">";
    for (const CursorFigure& cursor : gallery.cursors) {
        page.html << "<figure" << page.id_attribute(anchor_of("cursor", cursor.name)) << "><span class=\"cursor checker\">";
        page.rendering(cursor.rendering, 4, "pixelated");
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
    page.html << "<h2 id=\"bitmaps\">Bitmaps</h2><div class=\"grid\">";
    for (const BitmapFigure& bitmap : gallery.bitmaps) {
        page.html << "<figure" << page.id_attribute(anchor_of("bitmap", bitmap.name)) << ">";
        int scale = bitmap.rendering.picture ? scale_for(bitmap.rendering.picture->width, bitmap.rendering.picture->height) : 1;
        page.rendering(bitmap.rendering, scale, "pixelated");
        page.html << "<figcaption><span class=\"id\">Bitmap " << escape(bitmap.name.display()) << "</span><br>"
                  << escape(bitmap.format.describe()) << "</figcaption></figure>";
    }
    page.html << "</div>";
}

void write_strings(Page& page, const Gallery& gallery) {
    page.html << "<h2 id=\"strings\">Strings</h2><details><summary>" << gallery.strings.size()
              << " strings</summary><table><tr><th>Id</th><th>Text</th></tr>";
    for (const StringEntry& entry : gallery.strings)
        page.html << "<tr><td>" << entry.id << "</td><td>" << escape(entry.text) << "</td></tr>";
    page.html << "</table></details>";
    page.html << "<h2 id=\"manifest\">Manifest</h2><pre>" << escape(gallery.manifest) << "</pre>";
}

void write_inventory(Page& page, const Gallery& gallery) {
    page.html << "<h2 id=\"inventory\">Every resource</h2><table><tr><th>Type</th><th>Name</th><th>Language</th>"
                 "<th>Bytes</th><th>Shown</th></tr>";
    char language[8];
    for (const InventoryRow& row : gallery.inventory) {
        std::snprintf(language, sizeof language, "0x%04X", row.language);
        page.html << "<tr" << page.id_attribute("res-" + row.key) << "><td>" << escape(row.type) << "</td><td>"
                  << escape(row.name) << "</td><td>" << language << "</td><td>" << row.size << "</td><td>";
        if (!row.anchor.empty()) page.html << "<a href=\"#" << escape(row.anchor) << "\">" << escape(row.anchor) << "</a>";
        page.html << "</td></tr>";
    }
    page.html << "</table>";
}

// The sections of the states a user meets (states/).
void write_features(Page& page, const Gallery& gallery) { page.html << state_section_html(gallery, StateSection::features); }
void write_dropdowns(Page& page, const Gallery& gallery) { page.html << state_section_html(gallery, StateSection::dropdowns); }
void write_messages(Page& page, const Gallery& gallery) { page.html << state_section_html(gallery, StateSection::messages); }
void write_tooltips(Page& page, const Gallery& gallery) { page.html << state_section_html(gallery, StateSection::tooltips); }

}  // namespace

void write_gallery(const Gallery& gallery, const std::wstring& path) {
    // The page of a selection shows the sections that hold some of its
    // pictures, and the edition's facts.
    bool whole = gallery.selection.empty();
    struct Section {
        const char* anchor;  // null: not in the navigation
        const char* label;
        bool shown;
        void (*write)(Page&, const Gallery&);
    };
    const Section sections[] = {
        {"composed", "Composed pages", whole || !gallery.composed.empty(), write_composed},
        {nullptr, nullptr, true, write_facts},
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
        {"inventory", "Every resource", whole, write_inventory},
    };

    Page page;
    page.html << "<!DOCTYPE html>\n<html";
    if (!gallery.language_tag.empty()) page.html << " lang=\"" << escape(gallery.language_tag) << "\"";
    page.html << "><head><meta charset=\"utf-8\"><title>" << escape(gallery.library_file);
    if (whole) page.html << " gallery";
    else page.html << ": " << escape(gallery.selection);
    page.html << "</title><style>" << kStyle << "</style></head><body>";
    if (whole) {
        page.html << "<h1>" << escape(gallery.library_file) << ": the edition as the host shows it</h1>";
    } else {
        page.html << "<h1>" << escape(gallery.library_file) << ": the pictures of " << escape(gallery.selection)
                  << "</h1><p>Made by <code>preview --only " << escape(gallery.selection)
                  << "</code>, which pictures one template or picture and replaces its files in the gallery; "
                     "<a href=\"index.html\">index.html</a> shows the whole edition as its last whole run made it.</p>";
    }
    page.html << "<nav>";
    for (const Section& section : sections)
        if (section.anchor != nullptr && section.shown)
            page.html << "<a href=\"#" << section.anchor << "\">" << section.label << "</a>";
    page.html << "</nav>";
    for (const Section& section : sections)
        if (section.shown) section.write(page, gallery);
    page.html << "</body></html>\n";

    std::string text = page.html.str();
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr) throw HostError("cannot write " + utf8(path));
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) throw HostError("cannot write " + utf8(path));
}

}  // namespace qxhost
