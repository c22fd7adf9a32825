// index.html of a gallery as a test reads it: the files it refers to, the
// anchors it links to, and the ids it defines.
#pragma once

#include <set>
#include <string>

namespace qx::test {

struct GalleryPage {
    std::string html;
    std::set<std::string> files;    // src and href values that name a file of the gallery's folder
    std::set<std::string> elsewhere;  // href values that lead out of it (other editions' galleries)
    std::set<std::string> anchors;  // href="#..." targets
    std::set<std::string> ids;      // id="..." values
};

// False when the file cannot be read.
bool read_gallery_page(const std::wstring& path, GalleryPage* out);

}  // namespace qx::test
