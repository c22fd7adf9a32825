// The tests' own text helpers: their messages and comparisons are only as
// good as these are honest, so no two texts may come out alike.
#include "test_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qx::test::ascii;
using qx::test::narrow;
using qx::test::shown;

// Wide text is UTF-16 on Windows and UTF-32 elsewhere: each case is written
// both ways.
TEST(TestText, NarrowIsWholeUtf8) {
    struct Case {
        std::u16string text;
        std::wstring wide;
        std::string utf8;
    };
    const Case cases[] = {
        {u"*QXDuplex", L"*QXDuplex", "*QXDuplex"},
        {u"\u786E\u5B9A(&A)", L"\u786E\u5B9A(&A)", "\xE7\xA1\xAE\xE5\xAE\x9A(&A)"},  // 确定(&A)
        {u"\u00C9", L"\u00C9", "\xC3\x89"},
        {u"\U0001F5A8", L"\U0001F5A8", "\xF0\x9F\x96\xA8"},  // in UTF-16 a surrogate pair
        {u"a\xD800z", L"a\xD800z", "a\xEF\xBF\xBDz"},         // a lone surrogate
        {std::u16string(u"a\0b", 3), std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(narrow(c.text), c.utf8);
        EXPECT_EQ(narrow(c.wide), c.utf8);
    }
}

TEST(TestText, AsciiAndShownKeepTextsApart) {
    EXPECT_EQ(ascii(u"*QX_COPIES"), "*QX_COPIES");
    EXPECT_EQ(ascii(u"\u00C9t\u00E9"), "\\u00C9t\\u00E9");
    EXPECT_EQ(ascii(u"a\\u00C9"), "a\\\\u00C9");  // a backslash cannot pass for an escape
    EXPECT_EQ(ascii(std::u16string(u"\t\0", 2)), "\\u0009\\u0000");
    EXPECT_EQ(ascii(L"\u5B9A"), "\\u5B9A");
    // Texts that a lossy narrowing would confuse.
    EXPECT_NE(ascii(u"?"), ascii(u"\u00C9"));
    EXPECT_NE(ascii(u"A"), ascii(u"\u0141"));  // 0x141 cut to one byte is 'A'

    EXPECT_EQ(shown(static_cast<const char16_t*>(nullptr)), "(null)");
    EXPECT_EQ(shown(u""), "\"\"");
    EXPECT_EQ(shown(u"*QXDuplex"), "\"*QXDuplex\"");
    EXPECT_EQ(shown(std::u16string(u"\u00E9")), "\"\\u00E9\"");
    EXPECT_EQ(shown(std::wstring_view(L"\u00E9")), "\"\\u00E9\"");
}

}  // namespace
