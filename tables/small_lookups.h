// The page icon, BiDi keyword and language lookups, each over a small
// constant table of its own.
#pragma once

#include <cstdint>

namespace qx {

// Group-icon identifier a property page shows; 0 for an unknown page.
std::uint32_t page_icon(const char16_t* pageName) noexcept;

// 1 and both stored texts copied when the keyword has a row; otherwise 0 and
// nothing written. A null destination receives nothing.
std::int32_t bidi_keyword_info(const char16_t* keyword, char16_t* first,
                               char16_t* second) noexcept;

// Language code of a language name; 1 for any text the table lacks.
std::uint16_t language_code(const char16_t* languageName) noexcept;

// Language code of this library, judged from its own string 1.
std::uint16_t library_language() noexcept;

}  // namespace qx
