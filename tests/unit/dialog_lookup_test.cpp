#include "dialog_lookup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialog_tables.h"
#include "key_rule.h"

namespace {

using qx::dialog_flags;
using qx::dialog_location;
using qx::dialog_resource;

struct Expect {
    int pcl;
    int alternate;
    const char16_t* key;
    const char16_t* option;
    unsigned resource;
    unsigned location;
    unsigned flags;
};

void check(const Expect& e) {
    SCOPED_TRACE(testing::Message() << "pcl=" << e.pcl << " alternate=" << e.alternate << " key#"
                                    << (e.key ? std::u16string(e.key).size() : 0));
    EXPECT_EQ(dialog_resource(e.pcl, e.alternate, e.key, e.option), e.resource);
    EXPECT_EQ(dialog_location(e.pcl, e.alternate, e.key, e.option), e.location);
    EXPECT_EQ(dialog_flags(e.pcl, e.alternate, e.key, e.option), e.flags);
}

constexpr int kTables[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

TEST(DialogLookup, KeysAnsweredAlikeInEveryTable) {
    struct Same {
        const char16_t* key;
        const char16_t* option;
        unsigned resource, location, flags;
    };
    const Same same[] = {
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
    for (const auto& t : kTables) {
        for (const Same& s : same) {
            check({t[0], t[1], s.key, s.option, s.resource, s.location, s.flags});
        }
    }
}

TEST(DialogLookup, KeysThatDependOnTheTable) {
    const Expect cases[] = {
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
    for (const Expect& e : cases) check(e);
}

// Properties of the whole contents, so that a mistyped row shows up.
TEST(DialogTables, ContentsHoldTheirInvariants) {
    const std::set<std::u16string> placed = {u"TemplateInstallableOptions", u"*QX_COPIES",
                                             u"*QXShortCut"};
    const std::set<std::u16string> flagged = {u"QXPPOrvakPrint", u"QXPPOrvakPrintWithNoIcon",
                                              u"QXPPFonts", u"QXPPPostscript",
                                              u"QXPPInstallableOptions", u"QXPPConsumables"};
    const std::set<std::u16string> options = {u"", u"KVTintcraft", u"KVAuthenticate",
                                              u"KVLayout", u"KVImageShift"};
    const std::size_t distinct[4] = {121, 122, 81, 81};
    std::set<unsigned> ids;
    for (int t = 0; t < 4; ++t) {
        std::set<std::u16string> keys;
        for (const qx::FeatureEntry& row : qx::dialog_table(kTables[t][0], kTables[t][1])) {
            const std::u16string key = row.keyword;
            EXPECT_TRUE(keys.insert(key).second) << "a key stands twice in table " << t;
            EXPECT_NE(row.resourceId, 0);
            EXPECT_EQ(row.conditions, nullptr);
            EXPECT_EQ(row.reserved, 0u);
            EXPECT_LE(key.size(), 27u);
            EXPECT_EQ(row.placement != 0, placed.count(key) == 1);
            EXPECT_EQ(row.value, flagged.count(key) ? 8u : 0u);
            EXPECT_TRUE(options.count(row.option));
            for (std::size_t i = key.size(); i < qx::kStringField; ++i) EXPECT_EQ(row.keyword[i], 0);
            ids.insert(row.resourceId);
        }
        EXPECT_EQ(keys.size(), distinct[t]);
    }
    EXPECT_EQ(ids.size(), 53u);
}

TEST(DialogTables, PclAlternateAnswersAsPclMain) {
    const auto main = qx::dialog_table(1, 0);
    const auto alt = qx::dialog_table(1, 1);
    ASSERT_EQ(main.size(), alt.size());
    for (const qx::FeatureEntry& row : main) {
        for (const char16_t* option : {u"", u"KVLayout", u"KVTintcraft", u"KVAuthenticate", u"KVImageShift"}) {
            EXPECT_EQ(dialog_resource(1, 0, row.keyword, option), dialog_resource(1, 1, row.keyword, option));
            EXPECT_EQ(dialog_location(1, 0, row.keyword, option), dialog_location(1, 1, row.keyword, option));
            EXPECT_EQ(dialog_flags(1, 0, row.keyword, option), dialog_flags(1, 1, row.keyword, option));
        }
    }
}

}  // namespace
