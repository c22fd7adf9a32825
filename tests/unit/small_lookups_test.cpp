#include "small_lookups.h"

#include <gtest/gtest.h>

#include <string>

#include "own_string_stub.h"

namespace {

TEST(PageIcon, NamesAndMisses) {
    struct Case {
        const char16_t* page;
        unsigned icon;
    };
    const Case cases[] = {
        {u"QXPPOrvakPrint", 429}, {u"QXPPOrvakPrinting", 429}, {u"QXPPOrvakPrin", 0},
        {u"qxpporvakprint", 0},   {u"qxpporvakprinting", 0},   {u"QXPPAbout", 0},
        {u"", 0},                 {nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.page));
        EXPECT_EQ(qx::page_icon(c.page), c.icon);
    }
}

TEST(BiDiKeyword, OnlyTheEmptyKeywordIsAnswered) {
    char16_t first[65] = u"canary-1";
    char16_t second[65] = u"canary-2";
    for (const char16_t* keyword : {u"*QXOutputOrder", u" ", static_cast<const char16_t*>(nullptr)}) {
        SCOPED_TRACE(testing::PrintToString(keyword));
        EXPECT_EQ(qx::bidi_keyword_info(keyword, first, second), 0);
        EXPECT_EQ(std::u16string(first), u"canary-1");
        EXPECT_EQ(std::u16string(second), u"canary-2");
    }
    EXPECT_EQ(qx::bidi_keyword_info(u"", first, second), 1);
    EXPECT_EQ(first[0], u'\0');
    EXPECT_EQ(second[0], u'\0');
    EXPECT_EQ(first[1], u'a');  // the copy writes the terminator and nothing more

    char16_t only[65] = u"canary";
    EXPECT_EQ(qx::bidi_keyword_info(u"", nullptr, only), 1);
    EXPECT_EQ(only[0], u'\0');
    EXPECT_EQ(qx::bidi_keyword_info(u"", nullptr, nullptr), 1);
}

TEST(Language, NameToCode) {
    struct Case {
        const char16_t* name;
        unsigned code;
    };
    const Case cases[] = {
        {u"English", 1}, {u"French", 2},  {u"Italian", 3}, {u"Spanish", 4}, {u"German", 5},
        {u"german", 1},  {u"GERMAN", 1},  {u"German ", 1}, {u"Germa", 1},   {u"Chinese (Simplified)", 1},
        {u"", 1},        {nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        EXPECT_EQ(qx::language_code(c.name), c.code);
    }
}

TEST(Language, JudgedFromTheLibrarysOwnString) {
    const std::u16string long_german = u"German" + std::u16string(114, u'x');
    struct Case {
        const char16_t* string1;
        unsigned code;
    };
    const Case cases[] = {
        {u"German", 5},  {u"Spanish", 4}, {u"English", 1}, {u"Italian", 3},
        {u"german", 1},  {long_german.c_str(), 1},
        {nullptr, 1},  // no string 1: the loader's leftovers are not read
        {u"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "string 1 " << testing::PrintToString(c.string1));
        qx::test::set_own_string(c.string1);
        EXPECT_EQ(qx::library_language(), c.code);
    }
    qx::test::set_own_string(nullptr);
}

}  // namespace
