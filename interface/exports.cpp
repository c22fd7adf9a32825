// The exported functions: the platform edge of the lookups. Each converts the
// host's WCHAR strings to the portable char16_t form and calls one lookup.
#include "qxlang.h"

#include "dialog_lookup.h"
#include "icon_lookup.h"
#include "key_rule.h"
#include "small_lookups.h"
#include "wide_chars.h"

using qx::as_u16;

extern "C" {

uint16_t WINAPI GetLanguage(void) { return qx::library_language(); }

// Also exported as GetReorderTable.
void* WINAPI GetDlgFunction(void) { return nullptr; }

WCHAR* WINAPI GetStringResource(intptr_t, intptr_t, intptr_t, WCHAR* dest) {
    return qx::as_wide(qx::copy_string(as_u16(dest), u""));
}

uint16_t WINAPI GetDlgResource(int32_t pcl, int32_t alternate, const WCHAR* key,
                               const WCHAR* option) {
    return qx::dialog_resource(pcl, alternate, as_u16(key), as_u16(option));
}

uint16_t WINAPI GetDlgLocation(int32_t pcl, int32_t alternate, const WCHAR* key,
                               const WCHAR* option) {
    return qx::dialog_location(pcl, alternate, as_u16(key), as_u16(option));
}

uint32_t WINAPI GetDlgFlags(int32_t pcl, int32_t alternate, const WCHAR* key,
                            const WCHAR* option) {
    return qx::dialog_flags(pcl, alternate, as_u16(key), as_u16(option));
}

int32_t WINAPI GetBiDiKeyWordInfo(const WCHAR* keyword, WCHAR* first, WCHAR* second) {
    return qx::bidi_keyword_info(as_u16(keyword), as_u16(first), as_u16(second));
}

uint32_t WINAPI GetPropSheetIconID(const WCHAR* pageName) { return qx::page_icon(as_u16(pageName)); }

// Both outputs are written in every call. The host reads the rows in place
// through the public header's FeatureEntry, which has the core's layout.
int32_t WINAPI GetIconResourceTable(intptr_t, intptr_t, const FeatureEntry** table,
                                    uint16_t* count, const WCHAR* keyword) {
    const std::span<const qx::FeatureEntry> rows = qx::icon_resource_table(as_u16(keyword));
    *table = reinterpret_cast<const FeatureEntry*>(rows.data());
    *count = static_cast<uint16_t>(rows.size());
    return 0;
}

}  // extern "C"
