/*
 * Reads a page in one piece and sorts its double-quoted src, href and id values into sets by
 * regular expression, without parsing the HTML; an unreadable file leaves the output untouched.
 */
#include "gallery_page.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace qx::test {

bool read_gallery_page(const std::wstring& path, GalleryPage* out) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) return false;
    out->html.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    static const std::regex reference(R"re(\b(src|href)="([^"]*)")re");
    static const std::regex id(R"re(\bid="([^"]*)")re");
    for (std::sregex_iterator it(out->html.begin(), out->html.end(), reference), end; it != end; ++it) {
        std::string target = (*it)[2];
        // Kept without its #, an anchor compares directly with an id: "#res-1" is stored as
        // "res-1".
        if (target.starts_with("#")) out->anchors.insert(target.substr(1));
        else if (target.starts_with("../")) out->elsewhere.insert(target);
        else out->files.insert(target);
    }
    for (std::sregex_iterator it(out->html.begin(), out->html.end(), id), end; it != end; ++it)
        out->ids.insert((*it)[1]);
    return true;
}

}  // namespace qx::test
