// GetLanguage through the real string loader: libraries built from the same
// code with another string 1 judge themselves by it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "edition_under_test.h"
#include "loaded_library.h"

namespace {

TEST(Language, JudgedFromEachLibrarysOwnString1) {
    struct Case {
        const wchar_t* fixture;
        unsigned code;
    };
    const Case cases[] = {
        {L"german", QXLANG_LANG_GERMAN},
        {L"spanish", QXLANG_LANG_SPANISH},
        {L"english", QXLANG_LANG_ENGLISH},
        {L"german_lower", 1},  // letter case counts
        {L"long", 1},          // 120 units, cut to 99 by the loader
        {L"absent", 1},        // block 1 without string 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fixture " << std::string(c.fixture, c.fixture + wcslen(c.fixture)));
        const std::wstring path = qx::test::beside_program((std::wstring(L"fixtures\\") + c.fixture + L"\\QXLANG.dll").c_str());
        HMODULE module = LoadLibraryW(path.c_str());
        ASSERT_NE(module, nullptr) << "error " << GetLastError();
        auto get_language = qx::test::resolve<QX_PFN_GetLanguage>(module, "GetLanguage");
        ASSERT_NE(get_language, nullptr);
        EXPECT_EQ(get_language(), c.code);
        FreeLibrary(module);
    }
}

}  // namespace

// Each edition answers as its string 1 says, and carries its resource set in
// its own language alone (the manifest aside, which is always 0x0409).
TEST(Language, EachEditionAnswersByItsString1AndLanguage) {
    // The names GetLanguage knows; any other string 1 answers 1.
    const std::map<std::wstring, unsigned> known = {
        {L"English", QXLANG_LANG_ENGLISH}, {L"French", QXLANG_LANG_FRENCH}, {L"Italian", QXLANG_LANG_ITALIAN},
        {L"Spanish", QXLANG_LANG_SPANISH}, {L"German", QXLANG_LANG_GERMAN},
    };
    for (const qx::test::EditionUnderTest& e : qx::test::editions()) {
        SCOPED_TRACE(e.name);
        HMODULE module = LoadLibraryW(qx::test::beside_program(e.library).c_str());
        ASSERT_NE(module, nullptr) << "error " << GetLastError();
        auto get_language = qx::test::resolve<QX_PFN_GetLanguage>(module, "GetLanguage");
        ASSERT_NE(get_language, nullptr);
        auto name = known.find(e.language_name);
        EXPECT_EQ(get_language(), name == known.end() ? 1u : name->second);
        for (const qx::test::EditionUnderTest& other : qx::test::editions()) {
            const bool found =
                FindResourceExW(module, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(101), other.language) != nullptr;
            EXPECT_EQ(found, other.language == e.language) << "page 101 in language " << std::hex << other.language;
        }
        FreeLibrary(module);
    }
}
