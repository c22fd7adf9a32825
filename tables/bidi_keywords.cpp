#include <cstdint>

#include "feature_entry.h"
#include "key_rule.h"
#include "small_lookups.h"

namespace qx {
namespace {

struct BiDiKeyword {
    char16_t keyword[kStringField];
    char16_t firstText[kStringField];
    char16_t secondText[kStringField];
};

// This edition stores no BiDi texts: its one row is empty, so only the empty
// keyword is answered, with two empty texts.
constexpr BiDiKeyword BiDiKeywordTable[] = {
    {u"", u"", u""},
};

}  // namespace

std::int32_t bidi_keyword_info(const char16_t* keyword, char16_t* first,
                               char16_t* second) noexcept {
    for (const BiDiKeyword& row : BiDiKeywordTable) {
        if (keys_equal(row.keyword, keyword)) {
            copy_string(first, row.firstText);
            copy_string(second, row.secondText);
            return 1;
        }
    }
    return 0;
}

}  // namespace qx
