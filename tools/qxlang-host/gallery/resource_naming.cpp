/*
 * Works out which dialog templates and icons the library picks for known inputs, and returns
 * readable reasons grouped by resource. Dialogs are found by calling the library with every key
 * and table pair. Icons come from reading the rule rows of each distinct keyword table, followed
 * by asking for the tab icon of each page key.
 */
#include "resource_naming.h"

#include <algorithm>

#include "dialog_keys.h"
#include "icon_keywords.h"
#include "icon_rules.h"
#include "handed_table.h"
#include "text.h"

namespace qxhost {
namespace {

struct KeyUse {
    // Borrowed, so the storage behind dialog_keys() must outlive the KeyUse.
    const DialogKey* key;
    std::vector<const char*> tables;
};

std::string describe(const KeyUse& use) {
    std::string text = *use.key->key ? utf8(use.key->key) : std::string("the empty key");
    if (*use.key->option) text += " with " + utf8(use.key->option);
    text += ": ";
    // A table is added at most once per key, so equal sizes mean full coverage.
    if (use.tables.size() == dialog_tables().size()) return text + "every table";
    for (std::size_t i = 0; i < use.tables.size(); ++i) text += (i ? ", " : "") + std::string(use.tables[i]);
    return text;
}

}  // namespace

std::map<WORD, std::vector<std::string>> templates_named_by_keys(const LanguageLibrary& library) {
    auto resource_of = library.function<QX_PFN_GetDlgResource>("GetDlgResource");
    std::map<WORD, std::vector<KeyUse>> uses_by_id;
    for (const DialogKey& key : dialog_keys()) {
        const qxlang_wchar* option = *key.option ? key.option : nullptr;
        for (const DialogTable& table : dialog_tables()) {
            WORD id = resource_of(table.pcl, table.alternate, key.key, option);
            // Zero means no template for this pair, so it gets no map entry.
            if (id == 0) continue;
            std::vector<KeyUse>& uses = uses_by_id[id];
            // The tables of one key are visited in a row, so checking the last use is enough to
            // group them.
            if (uses.empty() || uses.back().key != &key) uses.push_back({&key, {}});
            uses.back().tables.push_back(table.label);
        }
    }
    std::map<WORD, std::vector<std::string>> named;
    for (const auto& [id, uses] : uses_by_id)
        for (const KeyUse& use : uses) named[id].push_back(describe(use));
    return named;
}

std::map<std::wstring, std::vector<std::string>> icons_named_by_rules(const LanguageLibrary& library) {
    // Every table that some keyword is handed, first table first.
    std::vector<HandedTable> tables;
    for (const wchar_t* keyword : icon_keywords()) {
        HandedTable table = icon_table_for(library, keyword);
        // Tables are compared by row address; keywords sharing one would otherwise repeat its
        // rows.
        bool known = std::any_of(tables.begin(), tables.end(),
                                 [&](const HandedTable& t) { return t.rows.data() == table.rows.data(); });
        if (!known) tables.push_back(table);
    }
    // Stable, so tables keep their first-met order within each group.
    std::stable_sort(tables.begin(), tables.end(),
                     [](const HandedTable& a, const HandedTable& b) { return !a.is_new_table && b.is_new_table; });

    std::map<std::wstring, std::vector<std::string>> named;
    for (const HandedTable& table : tables) {
        for (std::size_t index = 0; index < table.rows.size(); ++index) {
            const FeatureEntry& row = table.rows[index];
            std::string text = utf8(row_keyword(row)) + " \"" + utf8(row_option(row)) + "\"";
            std::vector<FeatureSetting> pairs = row_conditions(row);
            for (std::size_t k = 0; k < pairs.size(); ++k)
                text += (k == 0 ? " when " : " and ") + utf8(pairs[k].keyword) + "=" + utf8(pairs[k].option);
            text += " (" + std::string(table.name()) + " row " + std::to_string(index) + ")";
            // Keyed by decimal text, so id 101 becomes "101", and the tab icons below join the
            // same list.
            named[std::to_wstring(row.resourceId)].push_back(text);
        }
    }
    auto page_icon = library.function<QX_PFN_GetPropSheetIconID>("GetPropSheetIconID");
    for (const DialogKey& key : dialog_keys()) {
        if (key.kind != KeyKind::page) continue;
        unsigned icon = page_icon(key.key);
        if (icon != 0) named[std::to_wstring(icon)].push_back("tab icon of the page " + utf8(key.key));
    }
    return named;
}

}  // namespace qxhost
