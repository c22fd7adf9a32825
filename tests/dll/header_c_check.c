/* The public header is usable from C: its declarations and layout checks
 * compile, and the pointer types match the declared functions. */
#include "qxlang.h"

static QX_PFN_GetLanguage get_language = GetLanguage;
static QX_PFN_GetDlgResource get_dlg_resource = GetDlgResource;
static QX_PFN_GetDlgLocation get_dlg_location = GetDlgLocation;
static QX_PFN_GetDlgFlags get_dlg_flags = GetDlgFlags;
static QX_PFN_GetStringResource get_string_resource = GetStringResource;
static QX_PFN_GetBiDiKeyWordInfo get_bidi = GetBiDiKeyWordInfo;
static QX_PFN_GetPropSheetIconID get_page_icon = GetPropSheetIconID;
static QX_PFN_GetIconResourceTable get_icon_table = GetIconResourceTable;
static QX_PFN_GetDlgFunction get_dlg_function = GetDlgFunction;
static QX_PFN_GetReorderTable get_reorder_table = GetReorderTable;

const void *qxlang_header_c_check[] = {
    (const void *)&get_language, (const void *)&get_dlg_resource, (const void *)&get_dlg_location,
    (const void *)&get_dlg_flags, (const void *)&get_string_resource, (const void *)&get_bidi,
    (const void *)&get_page_icon, (const void *)&get_icon_table, (const void *)&get_dlg_function,
    (const void *)&get_reorder_table,
};
