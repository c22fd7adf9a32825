// index.html of the gallery: one self-contained page, UTF-8, that shows every
// picture and lists every resource of the edition.
#pragma once

#include <string>

#include "gallery.h"

namespace qxhost {

void write_gallery(const Gallery& gallery, const std::wstring& path);

}  // namespace qxhost
