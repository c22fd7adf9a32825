/*
 * qxlang.h - the interface of QXLANG.dll, the Simplified-Chinese language
 * library of the printer driver's user interface.
 *
 * Usable from C and C++. A host loads the library at run time and resolves the
 * functions with GetProcAddress into the QX_PFN_* pointer types below, or links
 * against the import library installed beside this header.
 *
 * All strings are UTF-16, NUL-terminated (WCHAR on Windows). A destination
 * buffer of QXLANG_STRING_FIELD (65) code units holds anything the library
 * copies out.
 */
#ifndef QXLANG_H
#define QXLANG_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#include <windows.h>
#define QXLANG_API WINAPI
typedef WCHAR qxlang_wchar;
#else
#define QXLANG_API
typedef uint16_t qxlang_wchar;
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Code units in every string field of a table row, terminator included. */
#define QXLANG_STRING_FIELD 65

/* One keyword/option pair of an icon row's conditions: 260 bytes. */
typedef struct FeatureCondition {
    qxlang_wchar keyword[QXLANG_STRING_FIELD]; /* offset 0   */
    qxlang_wchar option[QXLANG_STRING_FIELD];  /* offset 130 */
} FeatureCondition;

/* One row of an icon rule table: 280 bytes, 8-byte aligned; rows follow one
 * another without gaps. In icon rows `conditions` points to `value` pairs
 * (null when `value` is 0) and `placement` is 2. */
typedef struct FeatureEntry {
    qxlang_wchar keyword[QXLANG_STRING_FIELD]; /* offset 0   */
    qxlang_wchar option[QXLANG_STRING_FIELD];  /* offset 130 */
    uint16_t resourceId;                       /* offset 260 */
    uint16_t placement;                        /* offset 262 */
    const FeatureCondition *conditions;        /* offset 264 */
    uint32_t value;                            /* offset 272 */
    uint32_t reserved;                         /* offset 276, always 0 */
} FeatureEntry;

#ifdef __cplusplus
#define QXLANG_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define QXLANG_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

QXLANG_STATIC_ASSERT(sizeof(qxlang_wchar) == 2, "UTF-16 code units");
QXLANG_STATIC_ASSERT(sizeof(FeatureCondition) == 260, "FeatureCondition is 260 bytes");
QXLANG_STATIC_ASSERT(offsetof(FeatureCondition, option) == 130, "FeatureCondition.option");
#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
QXLANG_STATIC_ASSERT(sizeof(FeatureEntry) == 280, "FeatureEntry is 280 bytes");
QXLANG_STATIC_ASSERT(offsetof(FeatureEntry, option) == 130, "FeatureEntry.option");
QXLANG_STATIC_ASSERT(offsetof(FeatureEntry, resourceId) == 260, "FeatureEntry.resourceId");
QXLANG_STATIC_ASSERT(offsetof(FeatureEntry, placement) == 262, "FeatureEntry.placement");
QXLANG_STATIC_ASSERT(offsetof(FeatureEntry, conditions) == 264, "FeatureEntry.conditions");
QXLANG_STATIC_ASSERT(offsetof(FeatureEntry, value) == 272, "FeatureEntry.value");
#endif

/* Ordinal 2. The library's language: 1 English, 2 French, 3 Italian,
 * 4 Spanish, 5 German; 1 for any other language. */
uint16_t QXLANG_API GetLanguage(void);

/* Ordinals 3 and 9: one function under two names; always returns null. */
void *QXLANG_API GetDlgFunction(void);
void *QXLANG_API GetReorderTable(void);

/* Ordinal 4. Writes the empty string to `dest` (nothing when null) and
 * returns `dest`. The three leading arguments are not read. */
qxlang_wchar *QXLANG_API GetStringResource(intptr_t unused1, intptr_t unused2,
                                           intptr_t unused3, qxlang_wchar *dest);

/* Ordinals 6, 7 and 14. `pcl` nonzero selects the PCL tables, `alternate`
 * nonzero the alternate table of the pair. 0 when no row matches. */
uint16_t QXLANG_API GetDlgResource(int32_t pcl, int32_t alternate,
                                   const qxlang_wchar *key, const qxlang_wchar *option);
uint16_t QXLANG_API GetDlgLocation(int32_t pcl, int32_t alternate,
                                   const qxlang_wchar *key, const qxlang_wchar *option);
uint32_t QXLANG_API GetDlgFlags(int32_t pcl, int32_t alternate,
                                const qxlang_wchar *key, const qxlang_wchar *option);

/* Ordinal 11. 1 and both texts copied when the keyword has BiDi texts,
 * else 0 and nothing written. */
int32_t QXLANG_API GetBiDiKeyWordInfo(const qxlang_wchar *keyword, qxlang_wchar *first,
                                      qxlang_wchar *second);

/* Ordinal 12. Group-icon identifier of a property page; 0 when unknown. */
uint32_t QXLANG_API GetPropSheetIconID(const qxlang_wchar *pageName);

/* Ordinal 13. Writes the first row and row count of the icon rule table that
 * covers `keyword`; always returns 0. The two leading arguments are not read. */
int32_t QXLANG_API GetIconResourceTable(intptr_t unused1, intptr_t unused2,
                                        const FeatureEntry **table, uint16_t *count,
                                        const qxlang_wchar *keyword);

/* Pointer types for GetProcAddress. */
typedef uint16_t(QXLANG_API *QX_PFN_GetLanguage)(void);
typedef void *(QXLANG_API *QX_PFN_GetDlgFunction)(void);
typedef void *(QXLANG_API *QX_PFN_GetReorderTable)(void);
typedef qxlang_wchar *(QXLANG_API *QX_PFN_GetStringResource)(intptr_t, intptr_t, intptr_t,
                                                             qxlang_wchar *);
typedef uint16_t(QXLANG_API *QX_PFN_GetDlgResource)(int32_t, int32_t, const qxlang_wchar *,
                                                    const qxlang_wchar *);
typedef uint16_t(QXLANG_API *QX_PFN_GetDlgLocation)(int32_t, int32_t, const qxlang_wchar *,
                                                    const qxlang_wchar *);
typedef uint32_t(QXLANG_API *QX_PFN_GetDlgFlags)(int32_t, int32_t, const qxlang_wchar *,
                                                 const qxlang_wchar *);
typedef int32_t(QXLANG_API *QX_PFN_GetBiDiKeyWordInfo)(const qxlang_wchar *, qxlang_wchar *,
                                                       qxlang_wchar *);
typedef uint32_t(QXLANG_API *QX_PFN_GetPropSheetIconID)(const qxlang_wchar *);
typedef int32_t(QXLANG_API *QX_PFN_GetIconResourceTable)(intptr_t, intptr_t,
                                                         const FeatureEntry **, uint16_t *,
                                                         const qxlang_wchar *);

/* Placement numbers that GetDlgLocation returns. */
#define QXLANG_PLACEMENT_INSTALLABLE_OPTIONS 1501
#define QXLANG_PLACEMENT_COPIES 1514
#define QXLANG_PLACEMENT_SHORTCUT 1515

/* Language codes that GetLanguage returns. */
#define QXLANG_LANG_ENGLISH 1
#define QXLANG_LANG_FRENCH 2
#define QXLANG_LANG_ITALIAN 3
#define QXLANG_LANG_SPANISH 4
#define QXLANG_LANG_GERMAN 5

#ifdef __cplusplus
}
#endif

#endif /* QXLANG_H */
