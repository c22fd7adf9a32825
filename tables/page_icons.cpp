/*
 * Finds the icon of a property page by comparing the page name with each row of a small constant
 * table, and answers 0 when no row matches.
 */
#include <cstdint>

#include "feature_row.h"
#include "key_rule.h"
#include "small_lookups.h"

namespace qx {
namespace {

struct PageIcon {
    // The text is stored inside the row, not pointed to, so a literal that does not fit in
    // kStringField units with its terminator fails to compile.
    char16_t pageName[kStringField];
    // Must not be 0 in a row, since page_icon answers 0 for an unknown page.
    std::uint32_t iconId;
};

constexpr std::uint32_t kMainPageIcon = 429;

// Both names share one icon. The second is a page name for this lookup only:
// tests/cases/dialog_cases.h expects QXPPOrvakPrinting to miss in the dialog tables.
constexpr PageIcon PageIconTable[] = {
    {u"QXPPOrvakPrint", kMainPageIcon},
    {u"QXPPOrvakPrinting", kMainPageIcon},
};

}  // namespace

std::uint32_t page_icon(const char16_t* pageName) noexcept {
    for (const PageIcon& row : PageIconTable) {
        if (keys_equal(row.pageName, pageName)) {
            return row.iconId;
        }
    }
    return 0;
}

}  // namespace qx
