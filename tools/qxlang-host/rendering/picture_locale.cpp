/*
 * Holds one process-wide locale and reads number and date formats from it. The language found in
 * the library's string table goes through locale_for to become a locale name, and
 * set_picture_locale stores the result. From then on the one-argument locale_text and
 * localized_number work from that stored name, so a call made before it is set gets the en-US
 * defaults.
 */
#include "picture_locale.h"

#include <cwctype>

namespace qxhost {
namespace {

PictureLocale& current() {
    static PictureLocale locale;
    return locale;
}

BOOL CALLBACK first_language(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
    *reinterpret_cast<LANGID*>(found) = language;
    // Stops at the first language enumerated, so a string block present in several languages gives
    // just that one.
    return FALSE;
}

std::wstring locale_text(const std::wstring& locale, LCTYPE type) {
    wchar_t text[128];
    // The locale's own formats: under Wine the user's overrides are whatever
    // locale last set up the prefix.
    int length = GetLocaleInfoEx(locale.c_str(), type | LOCALE_NOUSEROVERRIDE, text, 128);
    // The length counts the terminating null: a separator "," comes back as 2 and yields one
    // character. 0 is a failure and 1 an empty value; both become an empty string.
    return length > 1 ? std::wstring(text, std::size_t(length - 1)) : std::wstring();
}

}  // namespace

std::wstring locale_text(LCTYPE type) { return locale_text(current().name, type); }

LANGID library_language(HMODULE library) {
    // Stays 0 when the library has no such string block, which locale_for answers with the
    // defaults.
    LANGID language = 0;
    // String 1 stands in block 1.
    EnumResourceLanguagesW(library, RT_STRING, MAKEINTRESOURCEW(1), first_language,
                           reinterpret_cast<LONG_PTR>(&language));
    return language;
}

PictureLocale locale_for(LANGID language) {
    PictureLocale locale;
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    // A name alone is not enough: the short date is fetched as a probe that the platform has
    // formats behind the name.
    if (language != 0 && LCIDToLocaleName(MAKELCID(language, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 0 &&
        !locale_text(name, LOCALE_SSHORTDATE).empty()) {
        locale.language = language;
        locale.name = name;
    }
    return locale;
}

void set_picture_locale(PictureLocale locale) { current() = std::move(locale); }

const PictureLocale& picture_locale() { return current(); }

std::wstring localized_number(const std::wstring& value) {
    std::size_t point = value.find(L'.');
    if (point == std::wstring::npos || point == 0 || point + 1 == value.size()) return value;
    // Lets through only digits, one inner point and a leading minus. "-12.7" passes, while "1.2.3"
    // comes back unchanged because its second point is not a digit.
    for (std::size_t i = 0; i < value.size(); ++i)
        if (i != point && !std::iswdigit(value[i]) && !(i == 0 && value[i] == L'-')) return value;
    std::wstring separator = locale_text(LOCALE_SDECIMAL);
    if (separator.empty()) return value;
    return value.substr(0, point) + separator + value.substr(point + 1);
}

}  // namespace qxhost
