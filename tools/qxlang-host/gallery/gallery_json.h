// gallery.json beside index.html: the gallery told for programs (the
// coverage test, the page that puts the editions side by side). Its shape is
// in docs/host.md ("gallery.json"); it is the same, byte for byte, for the
// same library.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gallery.h"
#include "resource_inventory.h"

namespace qxhost {

// A JSON string of UTF-8 text: quotes, backslashes and control characters
// escaped, every other character as it is.
std::string json_string(std::wstring_view text);

// Reads the templates' control texts into the gallery, finds where each text
// of the edition is shown, and writes `folder`/gallery.json. For the whole
// gallery only: a selection (preview --only) shows too little to count.
void account_for_texts(Gallery& gallery, const std::vector<Resource>& resources, const std::filesystem::path& folder);

}  // namespace qxhost
