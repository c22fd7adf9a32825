// Requests to the dialog lookups and their answers, shared by the unit tests
// of the core and the tests of the real DLL.
#pragma once

namespace qx::cases {

// One request, made of two selectors, a key and an option, with the three numbers expected back. A
// miss is written as 0, 0, 0. Hits also have 0 as location or flags, as in 384, 0, 0, so resource
// is the field that tells a hit from a miss.
struct DialogCase {
    // Zero chooses the PostScript pair of tables and any other value the PCL pair: QXPPFonts
    // expects 380 for 0, but 104 for 1, 2 and -1.
    int pcl;
    // Chooses the table within the pair, again by zero or nonzero. It is an int so that rows can
    // hold values such as 2, -1 and 9. With pcl at 0 it changes the answer for QXPPPostscript,
    // from 387 to 5018, and for *QXhpPantone, from a miss to 111.
    int alternate;
    const char16_t* key;
    // Null and empty are separate requests. Both are answered by a row whose own option is empty,
    // but neither matches a row that names one: *QXColorMode expects 111 with KVTintcraft and a
    // miss with an empty or null option.
    const char16_t* option;
    unsigned resource;
    unsigned location;
    // The value is 8 for the QXPP pages listed here except QXPPAbout, which expects 0 like the
    // dialogs and keywords.
    unsigned flags;
};

// Keys that give the same three answers whichever table is chosen.
struct SameInEveryTable {
    // May be null, which expects a miss. That differs from the empty string, which is a stored key
    // and expects 134.
    const char16_t* key;
    const char16_t* option;
    // One set of numbers stands for all four tables, so a key belongs here only if none of the
    // three differs between them; otherwise it needs a DialogCase row per table.
    unsigned resource, location, flags;
};

// Each pair is {pcl, alternate}, and a pair's position is 2 * pcl + alternate, so {1, 0} is at
// index 2. The HeldBy bits below use the same positions, so reordering the pairs means renumbering
// those bits too.
inline constexpr int kTableSelectors[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

// The rows cover the matching rules as well as the numbers. *QX_COPIES has an empty stored option
// and so expects the same answer for an empty, a null and an unrelated option, while
// *PosterSelection answers only KVLayout. KVimageShift misses because its case differs from
// KVImageShift. The misses at the end are near ones: a key in lower case, one unit short, or with
// a trailing space. The last begins with the stored key *QX_WATERMARK_FIRSTPAGEONLY, so a
// comparison that stopped at the end of the stored text would match it by mistake.
inline constexpr SameInEveryTable kSameInEveryTable[] = {
    {u"*QX_COPIES", u"", 352, 1514, 0},
    {u"*QX_COPIES", nullptr, 352, 1514, 0},
    {u"*QX_COPIES", u"KVLayout", 352, 1514, 0},
    {u"TemplateInstallableOptions", u"", 5008, 1501, 0},
    {u"*QXShortCut", u"", 354, 1515, 0},
    {u"QXPPAbout", u"", 5010, 0, 0},
    {u"QXPPOrvakPrint", u"", 101, 0, 8},
    {u"QXPPOrvakPrintWithNoIcon", nullptr, 101, 0, 8},
    {u"QXPPInstallableOptions", u"", 5009, 0, 8},
    {u"QXPPConsumables", u"", 720, 0, 8},
    {u"*QXSchedule", u"KVLayout", 598, 0, 0},
    {u"*QXSchedule", u"", 598, 0, 0},
    {u"*QXSchedule", nullptr, 598, 0, 0},
    {u"", u"", 134, 0, 0},
    {u"", u"KVTintcraft", 134, 0, 0},
    {u"", nullptr, 134, 0, 0},
    {u"IDD_WATERMARK_CHOOSECOLOR", u"", 134, 0, 0},
    {u"*PosterSelection", u"KVLayout", 5049, 0, 0},
    {u"*PosterSelection", u"", 0, 0, 0},
    {u"*PosterSelection", nullptr, 0, 0, 0},
    {u"*QXImageBackY", u"KVImageShift", 679, 0, 0},
    {u"*QXImageBackY", u"KVimageShift", 0, 0, 0},
    {u"*QXMixedMediaType", u"", 5020, 0, 0},
    {u"*QXOneStepEnhance", u"", 5033, 0, 0},
    {u"*QXAuthUserName", u"KVAuthenticate", 5034, 0, 0},
    {u"*QXPosterStyle", u"KVLayout", 5049, 0, 0},
    {u"*QX_PAPER_ORIENTATION", u"", 5011, 0, 0},
    {u"*QX_WATERMARK_FIRSTPAGEONLY", u"", 5007, 0, 0},
    {u"*QXPBFinishWidth", u"", 5511, 0, 0},
    {u"OpenleafPreviewDlg", u"", 680, 0, 0},
    // misses
    {nullptr, u"", 0, 0, 0},
    {nullptr, nullptr, 0, 0, 0},
    {u"*qx_copies", u"", 0, 0, 0},
    {u"*QX_COPIE", u"", 0, 0, 0},
    {u"*QX_COPIES ", u"", 0, 0, 0},
    {u"*QXNoSuchKey", u"", 0, 0, 0},
    {u"QXPPOrvakPrinting", u"", 0, 0, 0},
    {u"*QX_WATERMARK_FIRSTPAGEONLY_AND_MORE_THAN_ANY_KEY", u"", 0, 0, 0},
};

// Keys whose answers depend on the table, and selector values other than 0 and 1.
inline constexpr DialogCase kTableDependent[] = {
    {0, 0, u"QXPPFonts", u"", 380, 0, 8},
    {0, 1, u"QXPPFonts", u"", 380, 0, 8},
    {1, 0, u"QXPPFonts", u"", 104, 0, 8},
    {1, 1, u"QXPPFonts", u"", 104, 0, 8},
    {0, 0, u"QXPPPostscript", u"", 387, 0, 8},
    {0, 1, u"QXPPPostscript", u"", 5018, 0, 8},
    {1, 0, u"QXPPPostscript", u"", 0, 0, 0},
    {1, 1, u"QXPPPostscript", u"", 0, 0, 0},
    {0, 0, u"*QXColorMode", u"KVTintcraft", 111, 0, 0},
    {0, 1, u"*QXColorMode", u"KVTintcraft", 111, 0, 0},
    {0, 0, u"*QXColorMode", u"KVLayout", 0, 0, 0},
    {0, 0, u"*QXColorMode", u"", 0, 0, 0},
    {0, 0, u"*QXColorMode", nullptr, 0, 0, 0},
    {1, 0, u"*QXColorMode", u"KVTintcraft", 0, 0, 0},
    {1, 1, u"*QXColorMode", u"KVTintcraft", 0, 0, 0},
    {0, 1, u"*QXhpPantone", u"KVTintcraft", 111, 0, 0},
    {0, 0, u"*QXhpPantone", u"KVTintcraft", 0, 0, 0},
    {1, 0, u"*QXhpPantone", u"KVTintcraft", 0, 0, 0},
    {1, 1, u"*QXhpPantone", u"KVTintcraft", 0, 0, 0},
    {1, 0, u"PCLCustomPageSizeDlg", u"", 5017, 0, 0},
    {1, 1, u"PCLCustomPageSizeDlg", u"", 5017, 0, 0},
    {0, 0, u"PCLCustomPageSizeDlg", u"", 0, 0, 0},
    {0, 0, u"PSMarginsDlg", u"", 386, 0, 0},
    {0, 1, u"PSMarginsDlg", u"", 386, 0, 0},
    {1, 0, u"PSMarginsDlg", u"", 0, 0, 0},
    {1, 0, u"PCLFontSubtitutionTable", u"", 384, 0, 0},
    {0, 0, u"PSFontSubtitutionTable", u"", 383, 0, 0},
    {0, 0, u"PSFontSubstitutionTable", u"", 0, 0, 0},  // the stored key keeps its spelling
    {0, 0, u"*QX_MIRROR", u"", 5011, 0, 0},
    {1, 0, u"*QX_MIRROR", u"", 0, 0, 0},
    {0, 1, u"*QX_WATERMARK_OUTLINE", u"", 5007, 0, 0},
    {1, 1, u"*QX_WATERMARK_OUTLINE", u"", 0, 0, 0},
    // any nonzero selector acts as 1
    {2, 0, u"QXPPFonts", u"", 104, 0, 8},
    {-1, 0, u"QXPPFonts", u"", 104, 0, 8},
    {0, 2, u"QXPPPostscript", u"", 5018, 0, 8},
    {0, -1, u"QXPPPostscript", u"", 5018, 0, 8},
    {0, -1, u"*QXhpPantone", u"KVTintcraft", 111, 0, 0},
    {-7, 9, u"PCLCustomPageSizeDlg", u"", 5017, 0, 0},
};

// The independent reference for the keys of the four dialog tables: every
// key, with the option its rows hold and the tables that hold it, typed from
// the list of the tables' contents and deliberately not derived from the
// tables. The unit tests hold the tables to it; the tests of the real DLL ask
// the library with it.
enum HeldBy : unsigned {
    // One bit per table, in the order of kTableSelectors.
    kPs = 1u << 0,
    // Bit 1, for the pair {0, 1} at index 1 of kTableSelectors.
    kPsAlt = 1u << 1,
    // Bit 2, for the pair {1, 0}: a nonzero pcl with alternate at 0.
    kPcl = 1u << 2,
    // Bit 3, for the pair {1, 1}. In kTableKeys this bit is set exactly where kPcl is, so the two
    // PCL tables are expected to hold the same keys.
    kPclAlt = 1u << 3,
    // 1 | 2 = 3: the key must be found when pcl is 0 and must miss when it is not, whatever
    // alternate is.
    kPostScriptPair = kPs | kPsAlt,
    // 4 | 8 = 12: the reverse case, used for PCLFontSubtitutionTable and PCLCustomPageSizeDlg.
    kPclPair = kPcl | kPclAlt,
    // 3 | 12 = 15. This says only that every table holds the key, not that the answers agree:
    // QXPPFonts is marked so, yet expects 380 from one pair and 104 from the other.
    kAllFour = kPostScriptPair | kPclPair,
    // The same value as kPsAlt, named to show in a row that the other three tables must lack the
    // key. Only *QXhpPantone uses it, in line with its four rows in kTableDependent, where just
    // {0, 1} expects a hit.
    kPsAltOnly = kPsAlt,
};

// Records where a key is present, not what it answers; the numbers are in the two case lists
// above.
struct TableKey {
    const char16_t* key;
    // The option as the table's row stores it, not one a caller happens to pass. Empty means that
    // the row answers any option, so a named option here also implies that an empty or null one
    // misses.
    const char16_t* option;
    // Table i holds the key when tables & (1u << i) is nonzero, with i an index into
    // kTableSelectors. A clear bit is a claim too: PSMarginsDlg has the value 3, so bit 2 is clear
    // and {1, 0} must miss, as kTableDependent also expects.
    unsigned tables;  // HeldBy bits
};

// A key added to, removed from or moved between the dialog tables has to be changed here by hand
// as well; filling this list from the tables would make the check compare them with themselves.
// Spellings follow the stored keys exactly, so PSFontSubtitutionTable must stay as it is:
// kTableDependent expects the form with the extra s to miss. The empty key is an ordinary entry
// and must be kept.
inline constexpr TableKey kTableKeys[] = {
    // Property pages
    {u"QXPPOrvakPrint", u"", kAllFour},
    {u"QXPPOrvakPrintWithNoIcon", u"", kAllFour},
    {u"QXPPFonts", u"", kAllFour},
    {u"QXPPPostscript", u"", kPostScriptPair},
    {u"QXPPAbout", u"", kAllFour},
    {u"QXPPInstallableOptions", u"", kAllFour},
    {u"QXPPConsumables", u"", kAllFour},

    // Named dialogs, the empty key among them
    {u"IDD_PS_ADVANCED_POSTSCRIPT", u"", kPostScriptPair},
    {u"IDD_EDIT_WATERMARK", u"", kAllFour},
    {u"AddEditWaterMarkDlgProc", u"", kAllFour},
    {u"IDD_WATERMARK_CHOOSECOLOR", u"", kAllFour},
    {u"", u"", kAllFour},
    {u"TemplateInstallableOptions", u"", kAllFour},
    {u"IDD_CONSTRAINT", u"", kAllFour},
    {u"IDD_MESSAGEBOX", u"", kAllFour},
    {u"PSSendFontsAsDlg", u"", kPostScriptPair},
    {u"PSFontSubtitutionTable", u"", kPostScriptPair},
    {u"PCLFontSubtitutionTable", u"", kPclPair},
    {u"PSCustomPageSizeDlg", u"", kPostScriptPair},
    {u"PSOtherCustomPageSizeDlg", u"", kPostScriptPair},
    {u"PCLCustomPageSizeDlg", u"", kPclPair},
    {u"PSMarginsDlg", u"", kPostScriptPair},
    {u"MixedMedia13", u"", kPostScriptPair},
    {u"MultipleMediaTypes", u"", kPostScriptPair},
    {u"ChapterSeparation", u"", kAllFour},
    {u"ProfileSettingsDlg", u"", kAllFour},
    {u"CreateProfileDlg", u"", kAllFour},
    {u"QXRundleDateDlg", u"", kAllFour},
    {u"TintcraftColorSettingsDlg", u"", kAllFour},
    {u"TintcraftColorRenderingDlg", u"", kAllFour},
    {u"TintcraftCustomSetupDlg", u"", kAllFour},
    {u"QXCommInfo", u"", kAllFour},
    {u"OpenleafPreviewDlg", u"", kAllFour},

    // Printer-description keywords
    {u"*QX_PAPER_ORIENTATION", u"", kAllFour},
    {u"*QX_NEGATIVE_IMAGE", u"", kPostScriptPair},
    {u"*QX_MIRROR", u"", kPostScriptPair},
    {u"*QXUserRotate180", u"", kPostScriptPair},
    {u"*QXLandscape", u"", kPostScriptPair},
    {u"*QX_LAYOUT", u"", kAllFour},
    {u"*QX_PRINT_PAGE_BORDER", u"", kAllFour},
    {u"*QXBkltPreview", u"", kAllFour},
    {u"*QX_COPIES", u"", kAllFour},
    {u"*QXFrontPage", u"", kAllFour},
    {u"*QXBackPage", u"", kAllFour},
    {u"*QXFirstPageSource", u"", kAllFour},
    {u"*QXFirstPagesMedia", u"", kAllFour},
    {u"*QXBackPageSource", u"", kAllFour},
    {u"*QXBackPageMedia", u"", kAllFour},
    {u"*InputSlot", u"", kAllFour},
    {u"*MediaType", u"", kAllFour},
    {u"*QXMediaType", u"", kAllFour},
    {u"*QXPaperWeight", u"", kAllFour},
    {u"*PageSize", u"", kAllFour},
    {u"*QXMMInUse", u"", kAllFour},
    {u"*QXMMInsType", u"", kAllFour},
    {u"*QXMMCover", u"", kAllFour},
    {u"*QXMMTabShift", u"", kAllFour},
    {u"*QXSchedule", u"", kAllFour},
    {u"*QXVVPreference", u"", kAllFour},
    {u"*QXDestination", u"", kAllFour},
    {u"*QXIPrintTime", u"", kAllFour},
    {u"*QXOneStepEnhance", u"", kAllFour},
    {u"*QX_SCALE", u"", kAllFour},
    {u"*QXScale", u"", kAllFour},
    {u"*QX_WATERMARK", u"", kAllFour},
    {u"*QX_WATERMARK_FIRSTPAGEONLY", u"", kAllFour},
    {u"*QX_WATERMARK_FOREGROUND", u"", kPostScriptPair},
    {u"*QX_WATERMARK_OUTLINE", u"", kPostScriptPair},
    {u"*QXMixedMediaType", u"", kAllFour},
    {u"*QXShortCut", u"", kAllFour},
    {u"*QXCreateMaster", u"", kAllFour},
    {u"*QXUseMaster", u"", kAllFour},
    {u"*QXMailboxNum", u"", kAllFour},
    {u"*QXBookMargin", u"", kAllFour},
    {u"*QXPBCoverLength", u"", kAllFour},
    {u"*QXPBCoverWidth", u"", kAllFour},
    {u"*QXPBBodyLength", u"", kAllFour},
    {u"*QXPBBodyWidth", u"", kAllFour},
    {u"*QXPBFinishLength", u"", kAllFour},
    {u"*QXPBFinishWidth", u"", kAllFour},

    // Keywords of the "KVTintcraft" sub-page
    {u"*QXColorMode", u"KVTintcraft", kPostScriptPair},
    {u"*QXColorRendDict", u"KVTintcraft", kPostScriptPair},
    {u"*QXColorCRDImages", u"KVTintcraft", kPostScriptPair},
    {u"*QXColorCRDGraphics", u"KVTintcraft", kPostScriptPair},
    {u"*QXColorCRDText", u"KVTintcraft", kPostScriptPair},
    {u"*QXColorHTImages", u"KVTintcraft", kPostScriptPair},
    {u"*QXColorHTGraphics", u"KVTintcraft", kPostScriptPair},
    {u"*QXColorHTText", u"KVTintcraft", kPostScriptPair},
    {u"*QXPureBlack", u"KVTintcraft", kPostScriptPair},
    {u"*QXBlkOverprint", u"KVTintcraft", kPostScriptPair},
    {u"*QXBlkOvpCtrl", u"KVTintcraft", kPostScriptPair},
    {u"*QXRGBSep", u"KVTintcraft", kPostScriptPair},
    {u"*QXRGBOverride", u"KVTintcraft", kPostScriptPair},
    {u"*QXSimulation", u"KVTintcraft", kPostScriptPair},
    {u"*QXSpotColors", u"KVTintcraft", kPostScriptPair},
    {u"*QXOutProfile", u"KVTintcraft", kPostScriptPair},
    {u"*QXProofProfile", u"KVTintcraft", kPostScriptPair},
    {u"*QXSimSpeed", u"KVTintcraft", kPostScriptPair},
    {u"*QXColorSmart", u"KVTintcraft", kPostScriptPair},
    {u"*QXSptOvpCtrl", u"KVTintcraft", kPostScriptPair},
    {u"*QXRGBOtherGamma", u"KVTintcraft", kPostScriptPair},
    {u"*QXRGBOtherWtPt", u"KVTintcraft", kPostScriptPair},
    {u"*QXRGBOtherPhos", u"KVTintcraft", kPostScriptPair},
    {u"*QXPaperSim", u"KVTintcraft", kPostScriptPair},
    {u"*QXBlkOvpStyle", u"KVTintcraft", kPostScriptPair},
    {u"*QXFtOutProfile", u"KVTintcraft", kPostScriptPair},
    {u"*QXBkOutProfile", u"KVTintcraft", kPostScriptPair},
    {u"*QXhpPantone", u"KVTintcraft", kPsAltOnly},

    // Keywords of the "KVAuthenticate" sub-page
    {u"*QXAuthUserName", u"KVAuthenticate", kAllFour},
    {u"*QXAuthPassword", u"KVAuthenticate", kAllFour},
    {u"*QXAuthWindows", u"KVAuthenticate", kAllFour},
    {u"*QXAuthSave", u"KVAuthenticate", kAllFour},

    // Keywords of the "KVLayout" sub-page
    {u"*QXPosterStyle", u"KVLayout", kAllFour},
    {u"*QXPosterScale", u"KVLayout", kAllFour},
    {u"*QXPosterXOverLap", u"KVLayout", kAllFour},
    {u"*QXPosterYOverLap", u"KVLayout", kAllFour},
    {u"*QXPosterSelect", u"KVLayout", kAllFour},
    {u"*PosterSelection", u"KVLayout", kAllFour},

    // Keywords of the "KVImageShift" sub-page
    {u"*QXImageAlign", u"KVImageShift", kAllFour},
    {u"*QXImageUnit", u"KVImageShift", kAllFour},
    {u"*QXImageFrontX", u"KVImageShift", kAllFour},
    {u"*QXImageFrontY", u"KVImageShift", kAllFour},
    {u"*QXImageBackX", u"KVImageShift", kAllFour},
    {u"*QXImageBackY", u"KVImageShift", kAllFour},
};

}  // namespace qx::cases
