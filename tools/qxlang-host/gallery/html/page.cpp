/*
 * Builds the gallery page's markup piece by piece: the picture, text and list methods append to
 * the public html stream, while the attribute, span and link helpers return strings that the
 * caller places itself. Two sets of anchors are kept apart: anchors_ holds the ids that a link may
 * lead to, ids_ the ids already handed out. index_written_figures reads the stream back and widens
 * anchors_ and figure_of_, so it has to run after the figures are written and before the links
 * that rely on them.
 */
#include "html/page.h"

#include "text.h"

namespace qxhost {

// Works byte by byte, which suits UTF-8: the bytes of a multi-byte character are all 0x80 or above
// and never equal one of these four. An apostrophe passes through, so attribute values must stand
// in double quotes.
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

Page::Page(std::wstring language_tag, std::set<std::string> anchors, std::map<std::wstring, std::string> figure_of)
    : language_tag_(std::move(language_tag)), anchors_(std::move(anchors)), figure_of_(std::move(figure_of)) {}

// The insert into ids_ is itself the test for a duplicate: the first call for an anchor returns
// the attribute, a later one an empty string.
std::string Page::id_attribute(const std::string& anchor) {
    if (anchor.empty() || !ids_.insert(anchor).second) return {};
    return " id=\"" + escape(anchor) + "\"";
}

std::string Page::lang_attribute() const {
    return language_tag_.empty() ? std::string() : " lang=\"" + escape(language_tag_) + "\"";
}

std::string Page::edition_text(std::wstring_view text) const {
    if (language_tag_.empty() || text.empty()) return escape(text);
    return "<span" + lang_attribute() + ">" + escape(text) + "</span>";
}

// Only the anchor is escaped here; text goes in as markup, so the caller escapes it.
std::string Page::link(const std::string& anchor, const std::string& text) const {
    if (!has(anchor)) return text;
    return "<a href=\"#" + escape(anchor) + "\">" + text + "</a>";
}

std::string Page::figure_of(const std::wstring& file) const {
    auto found = figure_of_.find(file);
    return found == figure_of_.end() ? std::string() : found->second;
}

void Page::index_written_figures() {
    const std::string text = html.str();
    auto attribute = [&](std::size_t tag, std::size_t end, const std::string& name) {
        std::size_t at = text.find(" " + name + "=\"", tag);
        if (at == std::string::npos || at > end) return std::string();
        // Skips the space, the name, the equals sign and the opening quote: for src that is 3 + 3
        // = 6 characters.
        at += name.size() + 3;
        return text.substr(at, text.find('"', at) - at);
    };
    // The 5 is the length of the searched text, from the space to the opening quote. Ids are taken
    // as they were written.
    for (std::size_t at = text.find(" id=\""); at != std::string::npos; at = text.find(" id=\"", at + 1))
        anchors_.insert(text.substr(at + 5, text.find('"', at + 5) - at - 5));
    for (std::size_t figure = text.find("<figure"); figure != std::string::npos; figure = text.find("<figure", figure + 1)) {
        std::size_t tag_end = text.find('>', figure);
        std::string id = attribute(figure, tag_end, "id");
        if (id.empty()) continue;
        std::size_t end = text.find("</figure>", figure);
        for (std::size_t img = text.find("<img", tag_end); img != std::string::npos && img < end; img = text.find("<img", img + 1)) {
            std::string src = attribute(img, text.find('>', img), "src");
            // emplace keeps an entry that is already there, so the first figure to show a picture
            // stays the target of its links.
            if (!src.empty()) figure_of_.emplace(wide(src), id);
        }
    }
}

// Scaling is left to the browser: a picture 32 wide at scale 3 is written with width 96, while its
// file stays as it is.
void Page::image(const Picture& picture, const std::string& alt, int scale, const char* css_class, const std::string& usemap) {
    html << "<img src=\"" << escape(picture.file) << "\" width=\"" << picture.width * scale << "\" height=\""
         << picture.height * scale << "\" alt=\"" << escape(alt) << "\"";
    if (css_class) html << " class=\"" << css_class << "\"";
    if (!usemap.empty()) html << " usemap=\"#" << escape(usemap) << "\"";
    html << ">";
}

void Page::rendering(const Rendering& rendering, const std::string& alt, int scale, const char* css_class) {
    if (rendering.picture) image(*rendering.picture, alt, scale, css_class);
    else html << "<div class=\"error\">not rendered: " << escape(rendering.error) << "</div>";
}

void Page::texts(const Rendering& rendering) {
    if (!rendering.picture || rendering.picture->texts.empty()) return;
    const std::vector<ShownText>& texts = rendering.picture->texts;
    html << "<details class=\"texts\"><summary>" << texts.size() << (texts.size() == 1 ? " text" : " texts")
         << "</summary><table><tr><th>Control</th><th>Class</th><th>Text</th></tr>";
    for (const ShownText& text : texts)
        html << "<tr><td>" << text.control_id << "</td><td>" << escape(text.window_class) << "</td><td" << lang_attribute()
             << ">" << escape(text.text) << "</td></tr>";
    html << "</table></details>";
}

// The items are escaped, but the words for an empty list are written as markup.
void Page::list(const std::vector<std::string>& items, const char* empty) {
    if (items.empty()) {
        html << "<div class=\"keys\">" << empty << "</div>";
        return;
    }
    html << "<div class=\"keys\">";
    for (std::size_t i = 0; i < items.size(); ++i) html << (i ? "<br>" : "") << escape(items[i]);
    html << "</div>";
}

}  // namespace qxhost
