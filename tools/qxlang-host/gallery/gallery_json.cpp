/*
 * Turns a finished gallery into one JSON document and saves it as gallery.json. account_for_texts
 * first has the control texts read into the gallery, then has the coverage worked out, and then
 * hands the gallery and the faults to gallery_json, which builds the whole text in memory.
 * Pictures and strings are sorted on the way, while control texts and faults keep the order they
 * arrive in.
 */
#include "gallery_json.h"

#include <algorithm>
#include <fstream>

#include "host_error.h"
#include "text.h"
#include "text_coverage.h"

namespace qxhost {

std::string json_string(std::wstring_view text) {
    std::string out = "\"";
    // The loop runs over UTF-8 bytes, not characters. Where char is signed, a byte of a multi-byte
    // character is negative, so without the cast below it would count as less than 0x20 and be
    // escaped; with it such bytes pass through unchanged. A line feed, 0x0A, becomes a backslash
    // and u000a.
    for (char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

namespace {

// Returns two members without braces, for the caller to set inside an object that it has opened.
std::string coverage_fields(const TextCoverage& coverage) {
    std::string out = "\"shown_in\": [";
    for (std::size_t i = 0; i < coverage.shown_in.size(); ++i) {
        if (i != 0) out += ", ";
        out += json_string(coverage.shown_in[i]);
    }
    return out + "], \"not_shown_because\": " + json_string(wide(coverage.not_shown_because));
}

// One line for each picture's text, string and control text, so that two
// editions' or two runs' files compare line by line.
std::string gallery_json(const Gallery& gallery, const std::vector<std::string>& faults) {
    std::vector<GalleryPicture> pictures = gallery_pictures(gallery);
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const GalleryPicture& a, const GalleryPicture& b) { return a.picture->file < b.picture->file; });
    std::string out = "{\n";
    out += "  \"edition\": " + json_string(gallery.language_tag) + ",\n";
    out += "  \"library\": " + json_string(gallery.library_file) + ",\n";
    out += "  \"pictures\": [";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const GalleryPicture& at = pictures[i];
        out += i != 0 ? ",\n" : "\n";
        out += "    {\"file\": " + json_string(at.picture->file) + ", \"kind\": \"" + at.kind + "\", \"width\": " +
               std::to_string(at.picture->width) + ", \"height\": " + std::to_string(at.picture->height) + ",\n";
        out += "     \"ids\": {";
        for (std::size_t j = 0; j < at.ids.size(); ++j) {
            if (j != 0) out += ", ";
            // The second half goes in without quotes, so it has to be JSON as it stands, such as a
            // number.
            out += "\"" + at.ids[j].first + "\": " + at.ids[j].second;
        }
        out += "},\n     \"texts\": [";
        const std::vector<ShownText>& texts = at.picture->texts;
        for (std::size_t j = 0; j < texts.size(); ++j) {
            out += j != 0 ? ",\n       " : "\n       ";
            out += "{\"control_id\": " + std::to_string(texts[j].control_id) + ", \"class\": " + json_string(texts[j].window_class) +
                   ", \"text\": " + json_string(texts[j].text) + "}";
        }
        out += texts.empty() ? "]}" : "\n     ]}";
    }
    out += "\n  ],\n  \"strings\": [";
    // The gallery is const, so pointers to its entries are sorted instead; entries with equal ids
    // keep their order.
    std::vector<const StringEntry*> strings;
    for (const StringEntry& entry : gallery.strings) strings.push_back(&entry);
    std::stable_sort(strings.begin(), strings.end(), [](const StringEntry* a, const StringEntry* b) { return a->id < b->id; });
    for (std::size_t i = 0; i < strings.size(); ++i) {
        out += i != 0 ? ",\n" : "\n";
        out += "    {\"id\": " + std::to_string(strings[i]->id) + ", \"key\": \"" + string_key(strings[i]->id) +
               "\", \"text\": " + json_string(strings[i]->text) + ", " + coverage_fields(strings[i]->coverage) + "}";
    }
    out += "\n  ],\n  \"control_texts\": [";
    // Keys are matched to entries by index, so the control texts must stay unsorted here unless
    // the keys move with them.
    std::vector<std::string> keys = control_text_keys(gallery);
    for (std::size_t i = 0; i < gallery.control_texts.size(); ++i) {
        const ControlTextEntry& entry = gallery.control_texts[i];
        out += i != 0 ? ",\n" : "\n";
        out += "    {\"dialog\": " + json_string(entry.dialog.display()) + ", \"control_id\": " + std::to_string(entry.control_id) +
               ", \"key\": " + json_string(wide(keys[i])) + ", \"text\": " + json_string(entry.text) + ", " +
               coverage_fields(entry.coverage) + "}";
    }
    out += "\n  ],\n  \"faults\": [";
    for (std::size_t i = 0; i < faults.size(); ++i) {
        out += i != 0 ? ",\n    " : "\n    ";
        out += json_string(wide(faults[i]));
    }
    out += faults.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace

void account_for_texts(Gallery& gallery, const std::vector<Resource>& resources, const std::filesystem::path& folder) {
    read_control_texts(gallery, resources);
    std::vector<std::string> faults = cover_texts(gallery);
    std::filesystem::path path = folder / L"gallery.json";
    // Binary mode keeps a line feed as one byte on Windows too.
    std::ofstream file(path, std::ios::binary);
    file << gallery_json(gallery, faults);
    // A failed open or write leaves the stream in a failed state, and flush brings out what is
    // still buffered, so this one test covers all three.
    if (!file.flush()) throw HostError("cannot write " + utf8(path.wstring()));
}

}  // namespace qxhost
