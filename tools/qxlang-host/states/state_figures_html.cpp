/*
 * Writes one section of the gallery as a string of HTML. The section function puts down a heading
 * and an introduction, then hands the gallery's entries to the helpers above it, which write a
 * figure for each picture, or the error in its place where there is none. Words from the gallery
 * go through escape on their way into the stream, while numbers are written directly. Nothing is
 * kept between calls and the gallery is only read, so sections can be asked for in any order once
 * it is filled.
 */
#include "state_figures_html.h"

#include <sstream>

#include "text.h"

namespace qxhost {
namespace {

// Looks at each byte once, so the ampersand of a replacement is not escaped again. The bytes of
// UTF-8 characters outside ASCII match no case and pass through unchanged. The single quote is not
// replaced, so attribute values built from this must stand in double quotes.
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

// The name without its ending: "tooltip-9040.png" gives "tooltip-9040". Figure ids and the links
// to them both come from here, which keeps the two equal.
std::string stem_of(const std::wstring& file) {
    std::string name = utf8(file);
    return name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
}

// The attributes are written into the tag exactly as given, so the caller escapes their values and
// starts them with a space.
void figure(std::ostringstream& html, const Rendering& rendering, const std::string& description,
            const std::string& attributes = "") {
    // A figure without a picture gets neither an id nor the caller's attributes, so a link to its
    // stem finds no target.
    if (!rendering.picture) {
        html << "<figure><div class=\"error\">not rendered: " << escape(rendering.error) << "</div><figcaption>"
             << escape(description) << "</figcaption></figure>";
        return;
    }
    const Picture& picture = *rendering.picture;
    html << "<figure id=\"" << escape(stem_of(picture.file)) << "\"" << attributes << "><img src=\"" << escape(picture.file) << "\" width=\""
         << picture.width << "\" height=\"" << picture.height << "\" alt=\"" << escape(description) << "\"><figcaption>"
         << escape(description);
    if (!picture.texts.empty()) {
        html << "<details><summary>Texts shown</summary><table class=\"texts\"><tr><th>Control</th><th>Class</th><th>Text</th></tr>";
        for (const ShownText& text : picture.texts)
            html << "<tr><td>" << text.control_id << "</td><td>" << escape(text.window_class) << "</td><td>" << escape(text.text)
                 << "</td></tr>";
        html << "</table></details>";
    }
    html << "</figcaption></figure>";
}

// A template because the lists hold different figure types; it needs only a rendering and a
// description in each.
template <typename Figures>
void figures(std::ostringstream& html, const Figures& list) {
    html << "<div class=\"grid\">";
    for (const auto& item : list) figure(html, item.rendering, item.description);
    html << "</div>";
}

}  // namespace

std::string state_section_html(const Gallery& gallery, StateSection section) {
    std::ostringstream html;
    switch (section) {
        case StateSection::features:
            html << "<h2 id=\"features\">Features chosen in the tree</h2><p>The printing page with each feature of the "
                    "printer description selected in its tree and that feature's panel in place.</p>";
            html << "<p>The first feature of each composed panel is chosen in that composed picture:</p><ul class=\"chosen-in-composed\">";
            // The features are walked twice: those with shown_in set become links to the composed
            // picture's figure, the rest get a figure of their own below, so none appears in both
            // places.
            for (const FeatureFigure& item : gallery.features)
                if (!item.shown_in.empty())
                    html << "<li data-sheet=\"" << escape(item.file_prefix) << "\" data-keyword=\"" << escape(item.keyword)
                         << "\"><a href=\"#" << escape(stem_of(item.shown_in)) << "\">" << escape(item.description) << "</a></li>";
            html << "</ul><div class=\"grid\">";
            for (const FeatureFigure& item : gallery.features)
                if (item.shown_in.empty())
                    figure(html, item.rendering, item.description,
                           " data-sheet=\"" + escape(item.file_prefix) + "\" data-keyword=\"" + escape(item.keyword) + "\"");
            html << "</div>";
            break;
        case StateSection::dropdowns: {
            html << "<h2 id=\"dropdowns\">Drop-down lists</h2><p>Each combo box that the user can open, with its list "
                    "dropped down over its page or dialog, as filled for the printer description.</p>";
            // An empty not_pictured_because marks a list that was opened, or at least tried. Both
            // halves keep the gallery's order.
            std::vector<DropDownFigure> opened, closed;
            for (const DropDownFigure& figure : gallery.dropdowns)
                (figure.not_pictured_because.empty() ? opened : closed).push_back(figure);
            figures(html, opened);
            if (!closed.empty()) {
                html << "<h3>Not opened</h3><ul class=\"not-opened\">";
                for (const DropDownFigure& figure : closed)
                    html << "<li data-template=\"" << figure.template_id << "\" data-control=\"" << figure.control_id
                         << "\">" << escape(figure.description) << "</li>";
                html << "</ul>";
            }
            break;
        }
        case StateSection::messages:
            html << "<h2 id=\"messages\">Message boxes</h2><p>Each message string of the library in the platform's "
                    "message box, titled with the driver's name, with the icon and buttons the message calls for and "
                    "the edition's words on the buttons; format strings are filled with sample values.</p>";
            figures(html, gallery.messages);
            break;
        case StateSection::tooltips:
            html << "<h2 id=\"tooltips\">Tooltips</h2><p>Each tooltip string of the library shown over the control it "
                    "describes.</p>";
            figures(html, gallery.tooltips);
            break;
    }
    return html.str();
}

}  // namespace qxhost
