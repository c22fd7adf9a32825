// Where the gallery shows each text of the edition: every string of the
// string tables and every control text of every dialog template, against the
// texts that the pictures' windows showed (rendering/shown_texts.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gallery.h"
#include "resource_inventory.h"

namespace qxhost {

// One picture of the gallery and what it is a picture of. `ids` are the
// names and values that say which (a sheet's label, a template, keys...),
// each value written as JSON already: "101", "\"ps\"", "[\"*QX_COPIES\"]".
struct GalleryPicture {
    const Picture* picture = nullptr;
    std::string kind;  // "composed", "sheet", "dialog", "family", "icon", "cursor", "bitmap"
    std::vector<std::pair<std::string, std::string>> ids;
};

// Every picture of the gallery, in the order the page shows them. A new
// kind of figure is added here, or its pictures count for no text.
std::vector<GalleryPicture> gallery_pictures(const Gallery& gallery);

// The texts of the templates' controls, as the templates state them: every
// control whose text is a string (not an icon's or bitmap's resource name).
void read_control_texts(Gallery& gallery, const std::vector<Resource>& resources);

// The key of a control text in the list of texts that no picture shows:
// "control 5007/1234", or for an identifier that several controls of the
// template share (IDC_STATIC), which of them: "control 5007/-1#3".
std::vector<std::string> control_text_keys(const Gallery& gallery);
inline std::string string_key(unsigned id) { return "string " + std::to_string(id); }

// Does `shown` show the string `text`? It does when it holds it
// ("Orientation: Portrait" shows "Orientation"), as it is or filled: the
// placeholders of a format string (%1, %2!d!) stand for one character or
// more, %% for "%", as words of its own where the script parts its words
// ("Stop" does not hold "Top"). Both are read as a reader reads them:
// without access-key marks ("&", a Chinese label's "(&A)"), the
// pseudo-locale's padding and accents, in any letter case, so that the
// label "Printer &address:" shows the string "Printer Address". A text of
// placeholders alone is shown by nothing.
bool holds_text(const std::wstring& shown, const std::wstring& text);

// Does `shown` show the control text `text`? A control shows its own text
// whole, so it must be all of `shown` (filled, where it is a format string):
// a label that holds another's ("|S&olid" and "S&olid") does not show it.
bool equals_text(const std::wstring& shown, const std::wstring& text);

// Fills every coverage of `gallery`: the pictures that show each text, and
// the reason the list gives for a text that none shows. Returns what is
// wrong with the list: a text it names that a picture shows after all, or a
// key that names no text of the edition.
std::vector<std::string> cover_texts(Gallery& gallery);

}  // namespace qxhost
