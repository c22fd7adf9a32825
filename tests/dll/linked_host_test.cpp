// A host linked against the import library reaches the same functions.
#include <gtest/gtest.h>

#include "qxlang.h"

namespace {

TEST(LinkedHost, CallsThroughTheImportLibrary) {
    EXPECT_EQ(GetDlgResource(0, 0, L"*QX_LAYOUT", L""), 5012);
    EXPECT_EQ(GetDlgLocation(1, 0, L"*QXShortCut", nullptr), QXLANG_PLACEMENT_SHORTCUT);
    EXPECT_EQ(GetDlgFlags(0, 1, L"QXPPFonts", L""), 8u);
    EXPECT_EQ(GetPropSheetIconID(L"QXPPOrvakPrint"), 429u);
    EXPECT_EQ(GetLanguage(), QXLANG_LANG_ENGLISH);
    EXPECT_EQ(GetDlgFunction(), nullptr);
    EXPECT_EQ(GetReorderTable(), nullptr);
}

}  // namespace
