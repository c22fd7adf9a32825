// The string tables read back through LoadString, as the host and GetLanguage
// read them.
#include <gtest/gtest.h>

#include <cwctype>
#include <set>

#include "edition_report.h"
#include "loaded_library.h"
#include "resource.h"
#include "resource_set.h"

namespace qx::test {
namespace {

std::wstring load_string(UINT id) {
    const wchar_t* text = nullptr;
    int length = LoadStringW(library(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

TEST(StringTables, StringOneIsTheLanguageName) {
    EXPECT_EQ(load_string(IDS_LANGUAGE_NAME), edition().language_name)
        << fault(string_ref(IDS_LANGUAGE_NAME, load_string(IDS_LANGUAGE_NAME)) + ": string 1 is not \"" +
                 narrow(edition().language_name) + "\" (QX_EDITION_LANGUAGE_NAME)");
    wchar_t buffer[65];
    ASSERT_EQ(LoadStringW(library(), IDS_LANGUAGE_NAME, buffer, 65), static_cast<int>(wcslen(edition().language_name)));
    EXPECT_STREQ(buffer, edition().language_name);
}

TEST(StringTables, EveryBlockHoldsAString) {
    for (uint16_t block : expected_string_blocks()) {
        int present = 0;
        for (UINT id = 16u * (block - 1); id < 16u * block; ++id) present += !load_string(id).empty();
        EXPECT_GT(present, 0) << "block " << block;
    }
}

// Apart from the language name, which GetLanguage compares as it is, every
// text with Latin words in it is still a Chinese text around them in the
// Chinese edition; no text of the other editions is Chinese.
TEST(StringTables, TextsBesideTheLanguageNameAreInTheEditionsLanguage) {
    for (uint16_t block : expected_string_blocks())
        for (UINT id = 16u * (block - 1); id < 16u * block; ++id) {
            if (id == IDS_LANGUAGE_NAME) continue;
            std::wstring text = load_string(id);
            if (text.empty()) continue;
            bool cjk = false, latin = false;
            for (wchar_t c : text) {
                cjk = cjk || (c >= 0x2E80 && c <= 0xFFEF);
                latin = latin || (c < 0x80 && iswalpha(c));
            }
            if (!edition().chinese()) {
                EXPECT_FALSE(cjk) << fault(string_ref(id, text) + ": a Chinese text in an edition that is not Chinese");
            } else if (latin) {
                EXPECT_TRUE(cjk) << fault(string_ref(id, text) + ": a Latin text in the Chinese edition");
            }
        }
}

TEST(StringTables, IdentifiersOutsideTheBlocksFindNothing) {
    const std::set<uint16_t> blocks(expected_string_blocks().begin(), expected_string_blocks().end());
    for (UINT id : {192u, 300u, 559u, 576u, 752u, 767u, 816u, 10016u, 11055u, 12208u, 65535u}) {
        ASSERT_FALSE(blocks.count(static_cast<uint16_t>(id / 16 + 1)));
        EXPECT_TRUE(load_string(id).empty()) << id;
    }
}

}  // namespace
}  // namespace qx::test
