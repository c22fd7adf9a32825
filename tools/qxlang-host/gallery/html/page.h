// The parts that every section of the gallery's page is made of: escaped
// text, the edition's texts marked with its language inside the page's
// English, pictures with what they show, and ids given once.
#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "gallery.h"

namespace qxhost {

std::string escape(std::string_view text);
std::string escape(std::wstring_view text);

class Page {
public:
    // `anchors`: every id the page will hold, so that a link is written only
    // where it leads somewhere; `figure_of`: the figure that shows a picture.
    Page(std::wstring language_tag, std::set<std::string> anchors, std::map<std::wstring, std::string> figure_of);

    std::ostringstream html;

    // An id attribute, once per document.
    std::string id_attribute(const std::string& anchor);

    // A text of the edition, marked with its language.
    std::string edition_text(std::wstring_view text) const;
    std::string lang_attribute() const;

    bool has(const std::string& anchor) const { return anchors_.contains(anchor); }
    // A link to a figure of the page; the bare text where there is none.
    std::string link(const std::string& anchor, const std::string& text) const;
    // The figure that shows a picture file, empty when the page has none.
    std::string figure_of(const std::wstring& file) const;

    // `alt` says what the picture is: no alt text is a file name.
    void image(const Picture& picture, const std::string& alt, int scale = 1, const char* css_class = nullptr,
               const std::string& usemap = {});
    void rendering(const Rendering& rendering, const std::string& alt, int scale = 1, const char* css_class = nullptr);
    // Takes in the figures written so far, whoever wrote their markup: their
    // ids and the pictures they show, for the links to them that follow.
    void index_written_figures();

    // The texts a picture shows, as HTML a reader can search.
    void texts(const Rendering& rendering);
    void list(const std::vector<std::string>& items, const char* empty);

private:
    std::wstring language_tag_;
    std::set<std::string> anchors_;
    std::map<std::wstring, std::string> figure_of_;
    std::set<std::string> ids_;
};

}  // namespace qxhost
