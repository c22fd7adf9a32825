/*
 * Asks the library for a keyword's table, then again with a null keyword, and compares the two row
 * pointers. The span copies nothing: it views the rows where the library keeps them.
 */
#include "handed_table.h"

namespace qxhost {

HandedTable icon_table_for(const LanguageLibrary& library, const std::wstring& keyword) {
    auto table_of = library.function<QX_PFN_GetIconResourceTable>("GetIconResourceTable");
    const FeatureEntry* rows = nullptr;
    std::uint16_t count = 0;
    table_of(0, 0, &rows, &count, keyword.c_str());
    const FeatureEntry* fallback = nullptr;
    std::uint16_t fallback_count = 0;
    table_of(0, 0, &fallback, &fallback_count, nullptr);
    return {std::span<const FeatureEntry>(rows, count), rows == fallback};
}

}  // namespace qxhost
