/*
 * Holds two constant tables, the keys the host can put to the library and the four dialog tables
 * that may answer them, and hands each out as a read-only span. A key row joins the key string, a
 * sub-page name and a kind; only keyword rows name a sub-page. The kinds stand in unbroken runs,
 * pages before dialogs before keywords, and keywords of a sub-page follow those without one. No
 * row ties a key to a table, so the two lists can be changed independently of each other here.
 */
#include "dialog_keys.h"

namespace qxhost {
namespace {

// One row per key, grouped as the host uses them. Which table answers which
// key, and with which template, the host learns only by asking the library.
constexpr DialogKey kKeys[] = {
    // Property pages
    {L"QXPPOrvakPrint", L"", KeyKind::page},
    {L"QXPPOrvakPrintWithNoIcon", L"", KeyKind::page},
    {L"QXPPFonts", L"", KeyKind::page},
    {L"QXPPPostscript", L"", KeyKind::page},
    {L"QXPPAbout", L"", KeyKind::page},
    {L"QXPPInstallableOptions", L"", KeyKind::page},
    {L"QXPPConsumables", L"", KeyKind::page},

    // Named dialogs; the empty key is the one the host asks with when it has no name
    {L"IDD_PS_ADVANCED_POSTSCRIPT", L"", KeyKind::dialog},
    {L"IDD_EDIT_WATERMARK", L"", KeyKind::dialog},
    {L"AddEditWaterMarkDlgProc", L"", KeyKind::dialog},
    {L"IDD_WATERMARK_CHOOSECOLOR", L"", KeyKind::dialog},
    {L"", L"", KeyKind::dialog},
    {L"TemplateInstallableOptions", L"", KeyKind::dialog},
    {L"IDD_CONSTRAINT", L"", KeyKind::dialog},
    {L"IDD_MESSAGEBOX", L"", KeyKind::dialog},
    {L"PSSendFontsAsDlg", L"", KeyKind::dialog},
    {L"PSFontSubtitutionTable", L"", KeyKind::dialog},
    {L"PCLFontSubtitutionTable", L"", KeyKind::dialog},
    {L"PSCustomPageSizeDlg", L"", KeyKind::dialog},
    {L"PSOtherCustomPageSizeDlg", L"", KeyKind::dialog},
    {L"PCLCustomPageSizeDlg", L"", KeyKind::dialog},
    {L"PSMarginsDlg", L"", KeyKind::dialog},
    {L"MixedMedia13", L"", KeyKind::dialog},
    {L"MultipleMediaTypes", L"", KeyKind::dialog},
    {L"ChapterSeparation", L"", KeyKind::dialog},
    {L"ProfileSettingsDlg", L"", KeyKind::dialog},
    {L"CreateProfileDlg", L"", KeyKind::dialog},
    {L"QXRundleDateDlg", L"", KeyKind::dialog},
    {L"TintcraftColorSettingsDlg", L"", KeyKind::dialog},
    {L"TintcraftColorRenderingDlg", L"", KeyKind::dialog},
    {L"TintcraftCustomSetupDlg", L"", KeyKind::dialog},
    {L"QXCommInfo", L"", KeyKind::dialog},
    {L"OpenleafPreviewDlg", L"", KeyKind::dialog},

    // Printer-description keywords
    {L"*QX_PAPER_ORIENTATION", L"", KeyKind::keyword},
    {L"*QX_NEGATIVE_IMAGE", L"", KeyKind::keyword},
    {L"*QX_MIRROR", L"", KeyKind::keyword},
    {L"*QXUserRotate180", L"", KeyKind::keyword},
    {L"*QXLandscape", L"", KeyKind::keyword},
    {L"*QX_LAYOUT", L"", KeyKind::keyword},
    {L"*QX_PRINT_PAGE_BORDER", L"", KeyKind::keyword},
    {L"*QXBkltPreview", L"", KeyKind::keyword},
    {L"*QX_COPIES", L"", KeyKind::keyword},
    {L"*QXFrontPage", L"", KeyKind::keyword},
    {L"*QXBackPage", L"", KeyKind::keyword},
    {L"*QXFirstPageSource", L"", KeyKind::keyword},
    {L"*QXFirstPagesMedia", L"", KeyKind::keyword},
    {L"*QXBackPageSource", L"", KeyKind::keyword},
    {L"*QXBackPageMedia", L"", KeyKind::keyword},
    {L"*InputSlot", L"", KeyKind::keyword},
    {L"*MediaType", L"", KeyKind::keyword},
    {L"*QXMediaType", L"", KeyKind::keyword},
    {L"*QXPaperWeight", L"", KeyKind::keyword},
    {L"*PageSize", L"", KeyKind::keyword},
    {L"*QXMMInUse", L"", KeyKind::keyword},
    {L"*QXMMInsType", L"", KeyKind::keyword},
    {L"*QXMMCover", L"", KeyKind::keyword},
    {L"*QXMMTabShift", L"", KeyKind::keyword},
    {L"*QXSchedule", L"", KeyKind::keyword},
    {L"*QXVVPreference", L"", KeyKind::keyword},
    {L"*QXDestination", L"", KeyKind::keyword},
    {L"*QXIPrintTime", L"", KeyKind::keyword},
    {L"*QXOneStepEnhance", L"", KeyKind::keyword},
    {L"*QX_SCALE", L"", KeyKind::keyword},
    {L"*QXScale", L"", KeyKind::keyword},
    {L"*QX_WATERMARK", L"", KeyKind::keyword},
    {L"*QX_WATERMARK_FIRSTPAGEONLY", L"", KeyKind::keyword},
    {L"*QX_WATERMARK_FOREGROUND", L"", KeyKind::keyword},
    {L"*QX_WATERMARK_OUTLINE", L"", KeyKind::keyword},
    {L"*QXMixedMediaType", L"", KeyKind::keyword},
    {L"*QXShortCut", L"", KeyKind::keyword},
    {L"*QXCreateMaster", L"", KeyKind::keyword},
    {L"*QXUseMaster", L"", KeyKind::keyword},
    {L"*QXMailboxNum", L"", KeyKind::keyword},
    {L"*QXBookMargin", L"", KeyKind::keyword},
    {L"*QXPBCoverLength", L"", KeyKind::keyword},
    {L"*QXPBCoverWidth", L"", KeyKind::keyword},
    {L"*QXPBBodyLength", L"", KeyKind::keyword},
    {L"*QXPBBodyWidth", L"", KeyKind::keyword},
    {L"*QXPBFinishLength", L"", KeyKind::keyword},
    {L"*QXPBFinishWidth", L"", KeyKind::keyword},

    // Keywords of the "KVTintcraft" sub-page
    {L"*QXColorMode", L"KVTintcraft", KeyKind::keyword},
    {L"*QXColorRendDict", L"KVTintcraft", KeyKind::keyword},
    {L"*QXColorCRDImages", L"KVTintcraft", KeyKind::keyword},
    {L"*QXColorCRDGraphics", L"KVTintcraft", KeyKind::keyword},
    {L"*QXColorCRDText", L"KVTintcraft", KeyKind::keyword},
    {L"*QXColorHTImages", L"KVTintcraft", KeyKind::keyword},
    {L"*QXColorHTGraphics", L"KVTintcraft", KeyKind::keyword},
    {L"*QXColorHTText", L"KVTintcraft", KeyKind::keyword},
    {L"*QXPureBlack", L"KVTintcraft", KeyKind::keyword},
    {L"*QXBlkOverprint", L"KVTintcraft", KeyKind::keyword},
    {L"*QXBlkOvpCtrl", L"KVTintcraft", KeyKind::keyword},
    {L"*QXRGBSep", L"KVTintcraft", KeyKind::keyword},
    {L"*QXRGBOverride", L"KVTintcraft", KeyKind::keyword},
    {L"*QXSimulation", L"KVTintcraft", KeyKind::keyword},
    {L"*QXSpotColors", L"KVTintcraft", KeyKind::keyword},
    {L"*QXOutProfile", L"KVTintcraft", KeyKind::keyword},
    {L"*QXProofProfile", L"KVTintcraft", KeyKind::keyword},
    {L"*QXSimSpeed", L"KVTintcraft", KeyKind::keyword},
    {L"*QXColorSmart", L"KVTintcraft", KeyKind::keyword},
    {L"*QXSptOvpCtrl", L"KVTintcraft", KeyKind::keyword},
    {L"*QXRGBOtherGamma", L"KVTintcraft", KeyKind::keyword},
    {L"*QXRGBOtherWtPt", L"KVTintcraft", KeyKind::keyword},
    {L"*QXRGBOtherPhos", L"KVTintcraft", KeyKind::keyword},
    {L"*QXPaperSim", L"KVTintcraft", KeyKind::keyword},
    {L"*QXBlkOvpStyle", L"KVTintcraft", KeyKind::keyword},
    {L"*QXFtOutProfile", L"KVTintcraft", KeyKind::keyword},
    {L"*QXBkOutProfile", L"KVTintcraft", KeyKind::keyword},
    {L"*QXhpPantone", L"KVTintcraft", KeyKind::keyword},

    // Keywords of the "KVAuthenticate" sub-page
    {L"*QXAuthUserName", L"KVAuthenticate", KeyKind::keyword},
    {L"*QXAuthPassword", L"KVAuthenticate", KeyKind::keyword},
    {L"*QXAuthWindows", L"KVAuthenticate", KeyKind::keyword},
    {L"*QXAuthSave", L"KVAuthenticate", KeyKind::keyword},

    // Keywords of the "KVLayout" sub-page
    {L"*QXPosterStyle", L"KVLayout", KeyKind::keyword},
    {L"*QXPosterScale", L"KVLayout", KeyKind::keyword},
    {L"*QXPosterXOverLap", L"KVLayout", KeyKind::keyword},
    {L"*QXPosterYOverLap", L"KVLayout", KeyKind::keyword},
    {L"*QXPosterSelect", L"KVLayout", KeyKind::keyword},
    {L"*PosterSelection", L"KVLayout", KeyKind::keyword},

    // Keywords of the "KVImageShift" sub-page
    {L"*QXImageAlign", L"KVImageShift", KeyKind::keyword},
    {L"*QXImageUnit", L"KVImageShift", KeyKind::keyword},
    {L"*QXImageFrontX", L"KVImageShift", KeyKind::keyword},
    {L"*QXImageFrontY", L"KVImageShift", KeyKind::keyword},
    {L"*QXImageBackX", L"KVImageShift", KeyKind::keyword},
    {L"*QXImageBackY", L"KVImageShift", KeyKind::keyword},
};

// One row for each pairing of printer language and variant. The first number is 0 for PostScript
// and 1 for PCL, the second 0 for the plain table and 1 for the alternate; the two texts are a
// readable name and a short one without spaces. The rows are sorted by these numbers, so a row's
// index is twice the first number plus the second: PCL alternate, with 1 and 1, stands at index 3,
// and plain PCL, with 1 and 0, at index 2. A row inserted in the middle would break that relation.
constexpr DialogTable kTables[] = {
    {0, 0, "PostScript", "ps"},
    {0, 1, "PostScript alternate", "ps-alt"},
    {1, 0, "PCL", "pcl"},
    {1, 1, "PCL alternate", "pcl-alt"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed anywhere. The
// array has static storage, which keeps the span and references to its rows valid for the whole
// run; callers need not copy it and cannot write through it. All kinds come in one list, so a
// caller that wants only one kind has to test the kind of each row: indices 0 to 6 are the
// property pages, and index 7 is the first named dialog. A new row is best put inside its own
// group, as that keeps the runs whole.
std::span<const DialogKey> dialog_keys() { return kKeys; }

// Gives the tables in the order of kTables, both PostScript ones before both PCL ones, with the
// plain table ahead of its alternate each time. As with the keys, the view refers to static data
// and stays valid for the whole run. A position in this span is the index worked out at kTables,
// so reordering the rows changes what a stored position refers to.
std::span<const DialogTable> dialog_tables() { return kTables; }

}  // namespace qxhost
