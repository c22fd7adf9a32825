// The edition the pictures are taken in: its locale, for what the host
// writes beside the library's texts (dates, times, numbers), and the words
// of the platform's buttons that the library's windows stand among. Set once
// for the run, before the first window is made.
#pragma once

#include <windows.h>

#include <string>

namespace qxhost {

struct PictureLocale {
    LANGID language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    std::wstring name = L"en-US";  // the locale name that formats dates and numbers
    std::wstring ok, cancel, apply;  // the property sheet's buttons; empty: the platform's own
};

// The language of the library's resources (of its string 1), or 0.
LANGID library_language(HMODULE library);

// The locale for a language, with the platform's formats for it; en-US where
// the platform has none (the pseudo-locale).
PictureLocale locale_for(LANGID language);

void set_picture_locale(PictureLocale locale);
const PictureLocale& picture_locale();

// One fixed moment for every date and time the pictures show, so that the
// same edition gives the same pictures on any day: 15 January 2026, 9:30.
inline constexpr SYSTEMTIME kPictureMoment = {2026, 1, 4, 15, 9, 30, 0, 0};

// A format or other fact of the locale (LOCALE_SSHORTDATE, LOCALE_SDECIMAL...),
// the locale's own and never the user's overrides; empty where it has none.
std::wstring locale_text(LCTYPE type);

// A setting's value as the locale writes it: a decimal number with the
// locale's decimal separator ("12.7" is "12,7" in German); any other text as it is.
std::wstring localized_number(const std::wstring& value);

}  // namespace qxhost
