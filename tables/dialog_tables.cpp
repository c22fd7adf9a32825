// Contents of the four dialog tables.
//
// Most keys stand in all four tables; the PostScript pair adds its own keys,
// the PCL pair two of its own. Each table is put together at compile time
// from those groups, one row per key. Row order does not change any answer:
// no two keys match the same request.
#include "dialog_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "dialog_ids.h"
#include "feature_row.h"
#include "key_index.h"
#include "key_rule.h"

namespace qx {
namespace {

// K is deduced from the key literal, terminator included, so keys of different lengths share one
// helper. The empty option makes the row match every option in find_dialog_row, and the last
// argument leaves the flags at 0. For example, row(u"*QX_COPIES", IDD_KW_COPIES, kPlacementCopies)
// answers resource 352 whatever option the caller passes. A placement left at its default of 0
// reads the same through dialog_location as a key that has no row.
template <std::size_t K>
constexpr FeatureEntry row(const char16_t (&key)[K], std::uint16_t dialog,
                           std::uint16_t placement = 0) {
    return feature_row(key, u"", dialog, placement, nullptr, 0);
}

// A property page that carries the page flags.
template <std::size_t K>
constexpr FeatureEntry page(const char16_t (&key)[K], std::uint16_t dialog) {
    // These rows make dialog_flags return 8. A row built with the plain helper, such as QXPPAbout,
    // gives 0 there although it also names a page.
    return feature_row(key, u"", dialog, 0, nullptr, kPageFlags);
}

// A keyword row that answers only the given sub-page option.
template <std::size_t K, std::size_t O>
constexpr FeatureEntry sub(const char16_t (&key)[K], const char16_t (&option)[O],
                           std::uint16_t dialog) {
    // Unlike an empty option, this one has to equal the requested option. "*QXPosterStyle" with
    // "KVLayout" gives 5049; with an option that does not match, the search moves on, finds no
    // other row for that key and the lookup returns 0.
    return feature_row(key, option, dialog, 0, nullptr, 0);
}

// Takes the groups as references to arrays, so each extent is part of its type and the total is
// known at compile time. At least one group is needed, because a + fold over an empty pack does
// not compile.
template <std::size_t... N>
constexpr auto join(const FeatureEntry (&... parts)[N]) {
    std::array<FeatureEntry, (N + ...)> table{};
    // std::copy returns the position after the last row written, which becomes the start for the
    // next group. The comma fold runs left to right, so the groups land in argument order without
    // gaps and fill the table exactly.
    auto out = table.begin();
    ((out = std::copy(parts, parts + N, out)), ...);
    return table;
}

// Keys of all four tables with the same answer in each.
constexpr FeatureEntry kCommonRows[] = {
    page(u"QXPPOrvakPrint", IDD_PAGE_PRINTING),
    page(u"QXPPOrvakPrintWithNoIcon", IDD_PAGE_PRINTING),
    row(u"QXPPAbout", IDD_PAGE_ABOUT),
    page(u"QXPPInstallableOptions", IDD_PAGE_INSTALLABLE_OPTIONS),
    page(u"QXPPConsumables", IDD_PAGE_CONSUMABLES),

    row(u"IDD_EDIT_WATERMARK", IDD_EDIT_WATERMARK),
    row(u"AddEditWaterMarkDlgProc", IDD_EDIT_WATERMARK),
    row(u"IDD_WATERMARK_CHOOSECOLOR", IDD_WATERMARK_CHOOSECOLOR),
    row(u"", IDD_WATERMARK_CHOOSECOLOR),
    row(u"TemplateInstallableOptions", IDD_INSTALLABLE_OPTIONS_TEMPLATE, kPlacementInstallableOptions),
    row(u"IDD_CONSTRAINT", IDD_CONSTRAINT),
    row(u"IDD_MESSAGEBOX", IDD_MESSAGEBOX),
    row(u"ChapterSeparation", IDD_CHAPTER_SEPARATION),
    row(u"ProfileSettingsDlg", IDD_PROFILE_SETTINGS),
    row(u"CreateProfileDlg", IDD_CREATE_PROFILE),
    row(u"QXRundleDateDlg", IDD_RUNDLE_DATE),
    row(u"TintcraftColorSettingsDlg", IDD_COLOR_SETTINGS),
    row(u"TintcraftColorRenderingDlg", IDD_COLOR_RENDERING),
    row(u"TintcraftCustomSetupDlg", IDD_COLOR_CUSTOM_SETUP),
    row(u"QXCommInfo", IDD_COMM_INFO),
    row(u"OpenleafPreviewDlg", IDD_PREVIEW),

    row(u"*QX_PAPER_ORIENTATION", IDD_KW_ORIENTATION),
    row(u"*QX_LAYOUT", IDD_KW_LAYOUT),
    row(u"*QX_PRINT_PAGE_BORDER", IDD_KW_LAYOUT),
    row(u"*QXBkltPreview", IDD_KW_BOOKLET_PREVIEW),
    row(u"*QX_COPIES", IDD_KW_COPIES, kPlacementCopies),
    row(u"*QXFrontPage", IDD_KW_MEDIA),
    row(u"*QXBackPage", IDD_KW_MEDIA),
    row(u"*QXFirstPageSource", IDD_KW_MEDIA),
    row(u"*QXFirstPagesMedia", IDD_KW_MEDIA),
    row(u"*QXBackPageSource", IDD_KW_MEDIA),
    row(u"*QXBackPageMedia", IDD_KW_MEDIA),
    row(u"*InputSlot", IDD_KW_MEDIA),
    row(u"*MediaType", IDD_KW_MEDIA),
    row(u"*QXMediaType", IDD_KW_MEDIA),
    row(u"*QXPaperWeight", IDD_KW_MEDIA),
    row(u"*PageSize", IDD_KW_MEDIA),
    row(u"*QXMMInUse", IDD_KW_MEDIA),
    row(u"*QXMMInsType", IDD_KW_MEDIA),
    row(u"*QXMMCover", IDD_KW_MEDIA),
    row(u"*QXMMTabShift", IDD_KW_MEDIA),
    row(u"*QXSchedule", IDD_KW_SCHEDULE),
    row(u"*QXVVPreference", IDD_KW_VV_PREFERENCE),
    row(u"*QXDestination", IDD_KW_DESTINATION),
    row(u"*QXIPrintTime", IDD_KW_PRINT_TIME),
    row(u"*QXOneStepEnhance", IDD_KW_ONE_STEP_ENHANCE),
    row(u"*QX_SCALE", IDD_KW_SCALE),
    row(u"*QXScale", IDD_KW_SCALE),
    row(u"*QX_WATERMARK", IDD_KW_WATERMARK),
    row(u"*QX_WATERMARK_FIRSTPAGEONLY", IDD_KW_WATERMARK),
    row(u"*QXMixedMediaType", IDD_KW_MIXED_MEDIA_TYPE),
    row(u"*QXShortCut", IDD_KW_SHORTCUT, kPlacementShortCut),
    row(u"*QXCreateMaster", IDD_KW_MASTER),
    row(u"*QXUseMaster", IDD_KW_MASTER),
    row(u"*QXMailboxNum", IDD_KW_MAILBOX),
    row(u"*QXBookMargin", IDD_KW_BOOK_SIZES),
    row(u"*QXPBCoverLength", IDD_KW_BOOK_SIZES),
    row(u"*QXPBCoverWidth", IDD_KW_BOOK_SIZES),
    row(u"*QXPBBodyLength", IDD_KW_BOOK_SIZES),
    row(u"*QXPBBodyWidth", IDD_KW_BOOK_SIZES),
    row(u"*QXPBFinishLength", IDD_KW_BOOK_SIZES),
    row(u"*QXPBFinishWidth", IDD_KW_BOOK_SIZES),

    sub(u"*QXAuthUserName", u"KVAuthenticate", IDD_KW_AUTHENTICATE),
    sub(u"*QXAuthPassword", u"KVAuthenticate", IDD_KW_AUTHENTICATE),
    sub(u"*QXAuthWindows", u"KVAuthenticate", IDD_KW_AUTHENTICATE),
    sub(u"*QXAuthSave", u"KVAuthenticate", IDD_KW_AUTHENTICATE),
    sub(u"*QXPosterStyle", u"KVLayout", IDD_KW_POSTER),
    sub(u"*QXPosterScale", u"KVLayout", IDD_KW_POSTER),
    sub(u"*QXPosterXOverLap", u"KVLayout", IDD_KW_POSTER),
    sub(u"*QXPosterYOverLap", u"KVLayout", IDD_KW_POSTER),
    sub(u"*QXPosterSelect", u"KVLayout", IDD_KW_POSTER),
    sub(u"*PosterSelection", u"KVLayout", IDD_KW_POSTER),
    sub(u"*QXImageAlign", u"KVImageShift", IDD_KW_IMAGE_SHIFT),
    sub(u"*QXImageUnit", u"KVImageShift", IDD_KW_IMAGE_SHIFT),
    sub(u"*QXImageFrontX", u"KVImageShift", IDD_KW_IMAGE_SHIFT),
    sub(u"*QXImageFrontY", u"KVImageShift", IDD_KW_IMAGE_SHIFT),
    sub(u"*QXImageBackX", u"KVImageShift", IDD_KW_IMAGE_SHIFT),
    sub(u"*QXImageBackY", u"KVImageShift", IDD_KW_IMAGE_SHIFT),
};

// Keys of the PostScript pair with the same answer in both of its tables.
constexpr FeatureEntry kPostScriptRows[] = {
    page(u"QXPPFonts", IDD_PAGE_FONTS_PS),

    row(u"IDD_PS_ADVANCED_POSTSCRIPT", IDD_PS_ADVANCED_POSTSCRIPT),
    row(u"PSSendFontsAsDlg", IDD_PS_SEND_FONTS_AS),
    row(u"PSFontSubtitutionTable", IDD_PS_FONT_SUBSTITUTION),
    row(u"PSCustomPageSizeDlg", IDD_PS_CUSTOM_PAGE_SIZE),
    row(u"PSOtherCustomPageSizeDlg", IDD_PS_OTHER_CUSTOM_PAGE_SIZE),
    row(u"PSMarginsDlg", IDD_PS_MARGINS),
    row(u"MixedMedia13", IDD_MIXED_MEDIA),
    row(u"MultipleMediaTypes", IDD_MULTIPLE_MEDIA_TYPES),

    row(u"*QX_NEGATIVE_IMAGE", IDD_KW_ORIENTATION),
    row(u"*QX_MIRROR", IDD_KW_ORIENTATION),
    row(u"*QXUserRotate180", IDD_KW_ORIENTATION),
    row(u"*QXLandscape", IDD_KW_ORIENTATION),
    row(u"*QX_WATERMARK_FOREGROUND", IDD_KW_WATERMARK),
    row(u"*QX_WATERMARK_OUTLINE", IDD_KW_WATERMARK),

    sub(u"*QXColorMode", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXColorRendDict", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXColorCRDImages", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXColorCRDGraphics", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXColorCRDText", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXColorHTImages", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXColorHTGraphics", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXColorHTText", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXPureBlack", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXBlkOverprint", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXBlkOvpCtrl", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXRGBSep", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXRGBOverride", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXSimulation", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXSpotColors", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXOutProfile", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXProofProfile", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXSimSpeed", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXColorSmart", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXSptOvpCtrl", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXRGBOtherGamma", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXRGBOtherWtPt", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXRGBOtherPhos", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXPaperSim", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXBlkOvpStyle", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXFtOutProfile", u"KVTintcraft", IDD_KW_COLOR),
    sub(u"*QXBkOutProfile", u"KVTintcraft", IDD_KW_COLOR),
};

// QXPPPostscript opens template 387 in the main table and 5018 in the alternate one, so it stands
// apart from the rows the pair shares. A copy in the shared group would come first in row order
// and hide the row given here.
constexpr FeatureEntry kPsOnlyRows[] = {
    page(u"QXPPPostscript", IDD_PAGE_POSTSCRIPT),
};

// "*QXhpPantone" has no counterpart in the main PostScript table, where the same request gets 0.
constexpr FeatureEntry kPsAltOnlyRows[] = {
    page(u"QXPPPostscript", IDD_PAGE_POSTSCRIPT_ALT),
    sub(u"*QXhpPantone", u"KVTintcraft", IDD_KW_COLOR),
};

// QXPPFonts is a key of the PostScript pair too, but there it gives 380 and here 104, which keeps
// it out of the common rows.
constexpr FeatureEntry kPclRows[] = {
    page(u"QXPPFonts", IDD_PAGE_FONTS_PCL),
    row(u"PCLFontSubtitutionTable", IDD_PCL_FONT_SUBSTITUTION),
    row(u"PCLCustomPageSizeDlg", IDD_PCL_CUSTOM_PAGE_SIZE),
};

// Row numbers follow from this order: the common rows take 0 to 77, the PostScript rows 78 to 119,
// and the table's own row is 120.
constexpr auto PsDialogTable = join(kCommonRows, kPostScriptRows, kPsOnlyRows);
constexpr auto PsAltDialogTable = join(kCommonRows, kPostScriptRows, kPsAltOnlyRows);
constexpr auto PclDialogTable = join(kCommonRows, kPclRows);
// The PCL alternate table answers exactly as the main one.
constexpr auto PclAltDialogTable = PclDialogTable;

// The indexes, from the same rows; the two PCL tables hold the same rows in
// the same order and share one.
constexpr auto PsDialogIndex = make_key_index<256, PsDialogTable.size()>(PsDialogTable);
// An index holds positions in the table it was built from, so the two must be used together.
// Taking the size from the table keeps them in step when rows are added.
constexpr auto PsAltDialogIndex = make_key_index<256, PsAltDialogTable.size()>(PsAltDialogTable);
constexpr auto PclDialogIndex = make_key_index<128, PclDialogTable.size()>(PclDialogTable);
// Guards the shared index: if the alternate PCL table is ever given rows of its own, a difference
// in order, key, option or answer stops the build. The fields compared are those that the dialog
// lookups read.
static_assert(std::equal(PclDialogTable.begin(), PclDialogTable.end(), PclAltDialogTable.begin(),
                         [](const FeatureEntry& a, const FeatureEntry& b) {
                             return keys_equal(a.keyword, b.keyword) && keys_equal(a.option, b.option) &&
                                    a.resourceId == b.resourceId && a.placement == b.placement &&
                                    a.value == b.value;
                         }));

// 78 common rows, 42 PostScript rows and 1 of its own. Adding or removing a row means changing the
// counts of every table that takes in its group; a common row changes all four.
static_assert(PsDialogTable.size() == 121);
// 78 + 42 + 2.
static_assert(PsAltDialogTable.size() == 122);
// 78 + 3.
static_assert(PclDialogTable.size() == 81);
// Also backs the comparison above, which takes its length from the main table alone.
static_assert(PclAltDialogTable.size() == 81);

}  // namespace

// The span points into constant tables with static storage, so callers may keep it without owning
// anything.
std::span<const FeatureEntry> dialog_table(int pcl, int alternate) noexcept {
    if (pcl == 0) {
        // The two arrays differ in type, having 121 and 122 rows, so each arm is converted to a
        // span to give the conditional one common type.
        return alternate == 0 ? std::span<const FeatureEntry>(PsDialogTable)
                              : std::span<const FeatureEntry>(PsAltDialogTable);
    }
    return alternate == 0 ? std::span<const FeatureEntry>(PclDialogTable)
                          : std::span<const FeatureEntry>(PclAltDialogTable);
}

// Has to choose by the same tests as dialog_table, since find_dialog_row uses the row numbers from
// here to subscript that span unchecked. A PostScript index beside a PCL table could yield row 120
// in a table of 81.
KeyIndexView dialog_index(int pcl, int alternate) noexcept {
    if (pcl == 0) {
        return alternate == 0 ? PsDialogIndex.view() : PsAltDialogIndex.view();
    }
    // `alternate` plays no part here, because both PCL tables have equal rows at equal positions.
    return PclDialogIndex.view();
}

// Three objects for four tables, as the PCL index is counted once. The rows themselves are not
// included.
std::size_t dialog_index_bytes() noexcept {
    return sizeof PsDialogIndex + sizeof PsAltDialogIndex + sizeof PclDialogIndex;
}

}  // namespace qx
