#include "dialog_keys.h"

#include <string_view>
#include <vector>

#include "dialog_tables.h"
#include "table_keys.h"
#include "wide_chars.h"

namespace qxhost {
namespace {

constexpr DialogTable kTables[] = {
    {0, 0, "PostScript", "ps"},
    {0, 1, "PostScript alternate", "ps-alt"},
    {1, 0, "PCL", "pcl"},
    {1, 1, "PCL alternate", "pcl-alt"},
};

// What the key's spelling says it is: a printer-description keyword starts
// with an asterisk, a property-page name with "QXPP"; anything else names a
// dialog.
KeyKind kind_of(std::u16string_view key) {
    if (key.starts_with(u'*')) return KeyKind::keyword;
    if (key.starts_with(u"QXPP")) return KeyKind::page;
    return KeyKind::dialog;
}

}  // namespace

// The keys of the four tables in the order of their first rows, the first
// table first. Which table answers which key, and with which template, the
// host still learns only by asking the library.
std::span<const DialogKey> dialog_keys() {
    static const std::vector<DialogKey> keys = [] {
        std::vector<const qx::FeatureEntry*> rows;
        for (const DialogTable& table : kTables)
            qx::add_first_rows(qx::dialog_table(table.pcl, table.alternate), qx::KeyOf::keyword_and_option, rows);
        std::vector<DialogKey> found;
        for (const qx::FeatureEntry* row : rows)
            found.push_back({qx::as_wide(row->keyword), qx::as_wide(row->option), kind_of(row->keyword)});
        return found;
    }();
    return keys;
}

std::span<const DialogTable> dialog_tables() { return kTables; }

}  // namespace qxhost
