// Requests to the dialog lookups and their answers, shared by the unit tests
// of the core and the tests of the real DLL.
#pragma once

namespace qx::cases {

struct DialogCase {
    int pcl;
    int alternate;
    const char16_t* key;
    const char16_t* option;
    unsigned resource;
    unsigned location;
    unsigned flags;
};

// Keys that give the same three answers whichever table is chosen.
struct SameInEveryTable {
    const char16_t* key;
    const char16_t* option;
    unsigned resource, location, flags;
};

inline constexpr int kTableSelectors[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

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

}  // namespace qx::cases
