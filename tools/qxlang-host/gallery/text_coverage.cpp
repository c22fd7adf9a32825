#include "text_coverage.h"

#include <algorithm>
#include <map>
#include <set>

#include "gallery_json.h"
#include "not_pictured.h"
#include "text.h"

namespace qxhost {
namespace {

std::string json_strings(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) out += ", ";
        out += json_string(wide(items[i]));
    }
    return out + "]";
}

std::string json_numbers(const std::vector<WORD>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) out += ", ";
        out += std::to_string(items[i]);
    }
    return out + "]";
}

// A format string cut at its placeholders: the literal pieces before, between
// and after them (empty where a placeholder begins or ends the text).
struct Pattern {
    std::vector<std::wstring> pieces;  // one more than the placeholders
};

Pattern pattern_of(const std::wstring& text) {
    Pattern pattern{{std::wstring()}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 1 < text.size()) {
            if (text[i + 1] == L'%') {
                pattern.pieces.back() += L'%';
                ++i;
                continue;
            }
            if (text[i + 1] >= L'1' && text[i + 1] <= L'9') {
                std::size_t end = i + 2;
                while (end < text.size() && text[end] >= L'0' && text[end] <= L'9') ++end;
                // %1!d!: the printf format of the inserted value.
                if (end < text.size() && text[end] == L'!') {
                    std::size_t close = text.find(L'!', end + 1);
                    if (close != std::wstring::npos) end = close + 1;
                }
                pattern.pieces.emplace_back();
                i = end - 1;
                continue;
            }
        }
        pattern.pieces.back() += text[i];
    }
    return pattern;
}

bool has_literal(const Pattern& pattern) {
    return std::any_of(pattern.pieces.begin(), pattern.pieces.end(), [](const std::wstring& piece) {
        return piece.find_first_not_of(L" \t\r\n") != std::wstring::npos;
    });
}

// A letter or digit of a script that parts its words (Latin, Greek,
// Cyrillic...); the Chinese and Japanese scripts do not, so any of their
// characters may stand next to a held text.
bool word_character(wchar_t c) { return c < 0x2E80 && IsCharAlphaNumericW(c); }

// Whether a held text that begins at `begin` of `shown` does not begin
// inside a word, and one that ends at `end` does not end inside one ("%1 s"
// is not held by "per sheet", nor "Top" by "Stop").
bool starts_word(const std::wstring& shown, std::size_t begin) {
    return begin == 0 || begin >= shown.size() || !word_character(shown[begin]) || !word_character(shown[begin - 1]);
}
bool ends_word(const std::wstring& shown, std::size_t end) {
    return end == 0 || end >= shown.size() || !word_character(shown[end - 1]) || !word_character(shown[end]);
}

// `shown` holds the pieces in order, a placeholder of one character at least
// between each two, the first and the last piece at the edges of words. Each
// inner piece at its earliest place, which leaves the most room for the
// rest; the first and last tried at each place they stand.
bool holds(const std::wstring& shown, const std::vector<std::wstring>& pieces) {
    if (pieces.size() == 1) {
        const std::wstring& text = pieces[0];
        for (std::size_t at = shown.find(text); at != std::wstring::npos; at = shown.find(text, at + 1))
            if (starts_word(shown, at) && ends_word(shown, at + text.size())) return true;
        return false;
    }
    if (!has_literal(Pattern{pieces})) return false;
    for (std::size_t first = shown.find(pieces[0]); first != std::wstring::npos; first = shown.find(pieces[0], first + 1)) {
        if (!pieces[0].empty() && !starts_word(shown, first)) continue;
        std::size_t at = first + pieces[0].size();
        bool inner = true;
        for (std::size_t i = 1; inner && i + 1 < pieces.size(); ++i) {
            std::size_t found = at + 1 <= shown.size() ? shown.find(pieces[i], at + 1) : std::wstring::npos;
            if (found == std::wstring::npos) inner = false;
            else at = found + pieces[i].size();
        }
        if (!inner) return false;  // a later first piece leaves less room still
        const std::wstring& last = pieces.back();
        if (last.empty()) return at + 1 <= shown.size();
        for (std::size_t end = at + 1 <= shown.size() ? shown.find(last, at + 1) : std::wstring::npos; end != std::wstring::npos;
             end = shown.find(last, end + 1))
            if (ends_word(shown, end + last.size())) return true;
        if (pieces[0].empty()) return false;
    }
    return false;
}

// Each piece at its earliest place after the one before and the placeholder
// between them (one character at least), which leaves the most room for the
// rest. `whole`: the first piece begins `shown` and the last ends it.
bool matches(const std::wstring& shown, const Pattern& pattern, bool whole) {
    const std::vector<std::wstring>& pieces = pattern.pieces;
    if (!whole) return holds(shown, pieces);
    if (pieces.size() == 1) return shown == pieces[0];
    if (!has_literal(pattern)) return false;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (i != 0) ++at;  // the placeholder before this piece
        std::size_t found = whole && i == 0 ? (shown.starts_with(pieces[0]) ? 0 : std::wstring::npos) : shown.find(pieces[i], at);
        if (at > shown.size() || found == std::wstring::npos) return false;
        at = found + pieces[i].size();
    }
    const std::wstring& last = pieces.back();
    return shown.size() >= at + 1 + last.size() && shown.ends_with(last);
}

// A text as a reader reads it: without its access-key marks (the "&" before
// a letter, a Chinese label's "(&A)"; "&&" is an ampersand), without the
// pseudo-locale's brackets and padding ("[Þŕîñţ !!!]"), its letters without
// accents and in lower case (the pseudo-locale's stand-in letters as the
// letters they stand for). A string of the table and a control's label
// that say the same words read alike: "Printer Address" and "Printer
// &address:", and so in the pseudo-locale, whose access keys are plain
// letters ("[Þŕîñţéŕ &ađđŕéšš: !!!]" and "[Þŕîñţéŕ Åđđŕéšš !!!]").
std::wstring read_as(const std::wstring& given) {
    std::wstring text;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == L'[') continue;
        if (given[i] == L' ' && i + 1 < given.size() && given[i + 1] == L'!') {
            std::size_t end = given.find_first_not_of(L'!', i + 1);
            if (end != std::wstring::npos && given[end] == L']') {
                i = end;
                continue;
            }
        }
        if (given[i] == L']' && i > 0 && given[i - 1] == L'!') continue;
        text += given[i];
    }
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'(' && i + 3 < text.size() && text[i + 1] == L'&' && text[i + 3] == L')') {
            i += 3;
            continue;
        }
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;
            out += text[i];
            continue;
        }
        out += text[i];
    }
    if (out.empty()) return out;
    // Accents apart from their letters (MAP_COMPOSITE), and left out.
    int length = FoldStringW(MAP_COMPOSITE, out.c_str(), int(out.size()), nullptr, 0);
    if (length > 0) {
        std::wstring apart(std::size_t(length), L'\0');
        FoldStringW(MAP_COMPOSITE, out.c_str(), int(out.size()), apart.data(), length);
        std::erase_if(apart, [](wchar_t c) { return c >= 0x0300 && c <= 0x036F; });
        out = std::move(apart);
    }
    CharLowerBuffW(out.data(), DWORD(out.size()));
    // The pseudo-locale's letters that stand for others without being them
    // accented (tools/rc-catalog, ACCENTS) read as those: its access keys
    // are the plain letters ("&Bottom" there is "[&Böţţöm: !!]", the
    // string "[ßöţţöm !!!]"). A text of another language reads the same on
    // both sides.
    for (wchar_t& c : out) {
        switch (c) {
            case L'\u0111': case L'\u00f0': c = L'd'; break;  // đ, ð (Ð lowered)
            case L'\u00fe': c = L'p'; break;                  // þ (Þ lowered)
            case L'\u00df': c = L'b'; break;                  // ß, for B
            default: break;
        }
    }
    return out;
}

}  // namespace

bool holds_text(const std::wstring& shown, const std::wstring& text) {
    return !text.empty() && matches(read_as(shown), pattern_of(read_as(text)), false);
}

bool equals_text(const std::wstring& shown, const std::wstring& text) {
    return !text.empty() && matches(shown, pattern_of(text), true);
}

std::vector<GalleryPicture> gallery_pictures(const Gallery& gallery) {
    std::vector<GalleryPicture> pictures;
    auto add = [&](const Rendering& rendering, const char* kind, std::vector<std::pair<std::string, std::string>> ids) {
        if (rendering.picture) pictures.push_back({&*rendering.picture, kind, std::move(ids)});
    };
    for (const ComposedSheet& sheet : gallery.composed)
        for (const ComposedFigure& view : sheet.views)
            add(view.rendering, "composed",
                {{"sheet", json_string(wide(sheet.label))}, {"page", std::to_string(view.page)},
                 {"panel", std::to_string(view.panel)}, {"fixed_panels", json_numbers(view.fixed_panels)},
                 {"keys", json_strings(view.keys)}});
    for (const FeatureFigure& feature : gallery.features)
        add(feature.rendering, "feature",
            {{"sheet", json_string(wide(feature.sheet_label))}, {"page", std::to_string(feature.page)},
             {"keyword", json_string(wide(feature.keyword))}, {"panel", std::to_string(feature.panel)}});
    for (const DropDownFigure& dropdown : gallery.dropdowns)
        add(dropdown.rendering, "dropdown",
            {{"sheet", json_string(wide(dropdown.sheet_label))}, {"page", std::to_string(dropdown.page)},
             {"template", std::to_string(dropdown.template_id)}, {"control", std::to_string(dropdown.control_id)}});
    for (const MessageFigure& message : gallery.messages)
        add(message.rendering, "message", {{"string", std::to_string(message.string_id)}});
    for (const TooltipFigure& tooltip : gallery.tooltips)
        add(tooltip.rendering, "tooltip",
            {{"string", std::to_string(tooltip.string_id)}, {"template", std::to_string(tooltip.template_id)},
             {"control", std::to_string(tooltip.control_id)}});
    for (const SheetFigure& sheet : gallery.sheets)
        for (const SheetPageFigure& page : sheet.pages)
            add(page.rendering, "sheet",
                {{"sheet", json_string(wide(sheet.label))}, {"template", std::to_string(page.template_id)},
                 {"keys", json_strings(page.keys)}});
    for (const DialogFigure& dialog : gallery.dialogs)
        add(dialog.rendering, "dialog",
            {{"template", json_string(dialog.name.display())}, {"named_by", json_strings(dialog.named_by)}});
    for (const IconFamilyFigure& family : gallery.families)
        add(family.rendering, "family", {{"keyword", json_string(family.family.keyword)}});
    for (const IconFigure& icon : gallery.icons)
        for (const IconImageFigure& image : icon.images)
            add(image.rendering, "icon", {{"icon", json_string(icon.name.display())}, {"image", std::to_string(image.entry.image_id)}});
    for (const CursorFigure& cursor : gallery.cursors)
        add(cursor.rendering, "cursor", {{"cursor", json_string(cursor.name.display())}, {"image", std::to_string(cursor.entry.image_id)}});
    for (const BitmapFigure& bitmap : gallery.bitmaps)
        add(bitmap.rendering, "bitmap", {{"bitmap", json_string(bitmap.name.display())}});
    return pictures;
}

void read_control_texts(Gallery& gallery, const std::vector<Resource>& resources) {
    for (const Resource& resource : resources) {
        if (resource.type != ResourceName(RT_DIALOG)) continue;
        DialogTemplate dialog;
        if (!qx::dlg::parse_dialog_template(resource.bytes.data(), resource.bytes.size(), dialog)) continue;
        for (const DialogItem& item : dialog.items) {
            if (item.title.is_ordinal || item.title.text.empty()) continue;
            DWORD type = item.style & SS_TYPEMASK;
            bool picture = item.class_name() == L"STATIC" && (type == SS_ICON || type == SS_BITMAP || type == SS_ENHMETAFILE);
            if (picture) continue;
            gallery.control_texts.push_back({resource.name, item.signed_id(), item.title.text, {}});
        }
    }
}

std::vector<std::string> control_text_keys(const Gallery& gallery) {
    std::map<std::pair<std::wstring, int>, int> count, seen;
    for (const ControlTextEntry& entry : gallery.control_texts) ++count[{entry.dialog.display(), entry.control_id}];
    std::vector<std::string> keys;
    for (const ControlTextEntry& entry : gallery.control_texts) {
        std::pair<std::wstring, int> at{entry.dialog.display(), entry.control_id};
        std::string key = "control ";
        key += utf8(at.first);
        key += '/';
        key += std::to_string(entry.control_id);
        int nth = ++seen[at];
        if (count[at] > 1) {
            key += '#';
            key += std::to_string(nth);
        }
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> cover_texts(Gallery& gallery) {
    std::vector<GalleryPicture> pictures = gallery_pictures(gallery);
    // Each distinct text once, with the pictures that show it.
    std::map<std::wstring, std::vector<std::size_t>> shown;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (const ShownText& text : pictures[i].picture->texts) {
            std::vector<std::size_t>& in = shown[text.text];
            if (in.empty() || in.back() != i) in.push_back(i);
        }
    // A string is shown where a text reads as holding it; a control's text,
    // where a control holds it whole, as it is.
    std::map<std::wstring, std::vector<std::size_t>> read;
    for (const auto& [candidate, where] : shown) {
        std::vector<std::size_t>& in = read[read_as(candidate)];
        in.insert(in.end(), where.begin(), where.end());
    }
    auto cover = [&](const std::wstring& text, bool whole, TextCoverage& coverage) {
        Pattern pattern = pattern_of(whole ? text : read_as(text));
        std::set<std::size_t> in;
        for (const auto& [candidate, where] : whole ? shown : read)
            if (!text.empty() && matches(candidate, pattern, whole)) in.insert(where.begin(), where.end());
        coverage.shown_in.clear();
        for (std::size_t i : in) coverage.shown_in.push_back(pictures[i].picture->file);
    };
    std::map<std::string, std::string> reasons;
    // An entry for some editions holds for those whose gallery names its tag.
    auto holds_for = [&](const NotPictured& entry) {
        std::string editions = entry.editions, tag = utf8(gallery.language_tag);
        if (editions.empty()) return true;
        for (std::size_t at = 0; at < editions.size();) {
            std::size_t end = editions.find(',', at);
            if (end == std::string::npos) end = editions.size();
            std::string one = editions.substr(at, end - at);
            one.erase(0, one.find_first_not_of(' '));
            one.erase(one.find_last_not_of(' ') + 1);
            if (one == tag) return true;
            at = end + 1;
        }
        return false;
    };
    for (const NotPictured* entry = kNotPictured; entry->key != nullptr; ++entry)
        if (holds_for(*entry)) reasons[entry->key] = entry->reason;
    std::set<std::string> used;
    std::vector<std::string> faults;
    // A listed text that a picture shows as a whole text of its own is a
    // fault of the list. One that only stands inside a longer text (the
    // en-US edition's name "English" in the About page's "Interface
    // language: English") counts as shown, and keeps its reason: it is
    // there by coincidence of the words, not because a page shows it.
    auto explain = [&](const std::string& key, const std::wstring& text, TextCoverage& coverage) {
        auto reason = reasons.find(key);
        if (reason == reasons.end()) return;
        used.insert(key);
        coverage.not_shown_because = reason->second;
        TextCoverage whole;
        cover(text, true, whole);
        if (!whole.shown_in.empty())
            faults.push_back(key + " is listed as shown by no picture, and " + utf8(whole.shown_in.front()) + " shows it");
    };
    for (StringEntry& entry : gallery.strings) {
        cover(entry.text, false, entry.coverage);
        explain(string_key(entry.id), entry.text, entry.coverage);
    }
    std::vector<std::string> keys = control_text_keys(gallery);
    for (std::size_t i = 0; i < gallery.control_texts.size(); ++i) {
        cover(gallery.control_texts[i].text, true, gallery.control_texts[i].coverage);
        explain(keys[i], gallery.control_texts[i].text, gallery.control_texts[i].coverage);
    }
    for (const auto& [key, reason] : reasons)
        if (!used.contains(key)) faults.push_back("the list of texts no picture shows names " + key + ", which the edition lacks");
    return faults;
}

}  // namespace qxhost
