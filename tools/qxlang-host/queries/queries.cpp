/*
 * Passes one request to the library's exported functions and prints what they return, a line per
 * value. Numbers that name a resource are also looked up in the library, so the answer shows when
 * a returned number leads to nothing. The functions share no state, and has_resource serves the
 * icons report as well.
 */
#include "queries.h"

#include <string>

#include "text.h"

namespace qxhost {
namespace {

std::string quoted(const qxlang_wchar* text) {
    return '"' + utf8(field_text(text, QXLANG_STRING_FIELD)) + '"';
}

}  // namespace

// Looks the resource up without loading it. The number must fit in 16 bits, as MAKEINTRESOURCEW
// keeps no more.
bool has_resource(const LanguageLibrary& library, unsigned id, const wchar_t* type) {
    return FindResourceW(library.module(), MAKEINTRESOURCEW(id), type) != nullptr;
}

void run_dialog_query(const LanguageLibrary& library, const DialogQuery& query) {
    // The three functions are looked up before the first line is printed, so a library lacking one
    // of them gives an error and not half an answer.
    auto resource = library.function<QX_PFN_GetDlgResource>("GetDlgResource");
    auto location = library.function<QX_PFN_GetDlgLocation>("GetDlgLocation");
    auto flags = library.function<QX_PFN_GetDlgFlags>("GetDlgFlags");
    const qxlang_wchar* key = query.key.c_str();
    // An option left out goes to the library as null, which is distinct from an option given as an
    // empty string.
    const qxlang_wchar* option = query.option ? query.option->c_str() : nullptr;
    int pcl = query.pcl ? 1 : 0;
    int alternate = query.alternate ? 1 : 0;

    unsigned id = resource(pcl, alternate, key, option);
    std::string line = "resource " + std::to_string(id);
    // Zero is printed plainly, without a lookup; the note is for a nonzero number with no dialog
    // template behind it.
    if (id != 0 && !has_resource(library, id, RT_DIALOG)) line += " (the library has no such dialog template)";
    print(line);
    print("placement " + std::to_string(location(pcl, alternate, key, option)));
    print("flags " + std::to_string(flags(pcl, alternate, key, option)));
}

void run_page_query(const LanguageLibrary& library, const PageQuery& query) {
    auto icon_of = library.function<QX_PFN_GetPropSheetIconID>("GetPropSheetIconID");
    unsigned icon = icon_of(query.name.c_str());
    std::string line = "icon " + std::to_string(icon);
    if (icon != 0 && !has_resource(library, icon, RT_GROUP_ICON)) line += " (the library has no such icon)";
    print(line);
}

void run_bidi_query(const LanguageLibrary& library, const BidiQuery& query) {
    auto info = library.function<QX_PFN_GetBiDiKeyWordInfo>("GetBiDiKeyWordInfo");
    // Both buffers have the library's fixed field length and start zeroed, so they hold terminated
    // text even where the library writes nothing.
    qxlang_wchar first[QXLANG_STRING_FIELD] = {};
    qxlang_wchar second[QXLANG_STRING_FIELD] = {};
    int found = info(query.keyword.c_str(), first, second);
    print("found " + std::to_string(found));
    // The two texts are printed only for a nonzero result; otherwise the answer is the single line
    // "found 0".
    if (found != 0) {
        print("first " + quoted(first));
        print("second " + quoted(second));
    }
}

void run_language_query(const LanguageLibrary& library) {
    auto language = library.function<QX_PFN_GetLanguage>("GetLanguage");
    print("language " + std::to_string(language()));
}

}  // namespace qxhost
