#include <cstdint>

#include "key_rule.h"
#include "own_string.h"
#include "small_lookups.h"

namespace qx {
namespace {

struct Language {
    const char16_t* languageName;
    std::uint16_t languageCode;
};

constexpr std::uint16_t kFallbackLanguage = 1;

// The codes do not follow the row order: Spanish is 4 and German 5.
constexpr Language LanguageTable[] = {
    {u"English", 1}, {u"French", 2}, {u"Italian", 3}, {u"German", 5}, {u"Spanish", 4},
};

constexpr unsigned kLanguageNameString = 1;
constexpr int kLanguageBufferUnits = 100;

}  // namespace

std::uint16_t language_code(const char16_t* languageName) noexcept {
    for (const Language& row : LanguageTable) {
        if (keys_equal(row.languageName, languageName)) {
            return row.languageCode;
        }
    }
    return kFallbackLanguage;
}

std::uint16_t library_language() noexcept {
    // Cleared first: a library without string 1 is compared as the empty text.
    char16_t name[kLanguageBufferUnits] = {};
    if (load_own_string(kLanguageNameString, name, kLanguageBufferUnits) <= 0) {
        name[0] = u'\0';
    }
    return language_code(name);
}

}  // namespace qx
