// GetLanguage through the real string loader: libraries built from the same
// code with another string 1 judge themselves by it.
#include <gtest/gtest.h>

#include <string>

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
    struct Edition {
        const wchar_t* path;
        unsigned code;
        LANGID language;
    };
    const Edition editions[] = {
        {L"QXLANG.dll", 1, 0x0804},
        {L"editions\\en-US\\QXLANG.dll", QXLANG_LANG_ENGLISH, 0x0409},
        {L"editions\\qps-ploc\\QXLANG.dll", 1, 0x0501},
    };
    for (const Edition& e : editions) {
        SCOPED_TRACE(testing::Message() << std::string(e.path, e.path + wcslen(e.path)));
        HMODULE module = LoadLibraryW(qx::test::beside_program(e.path).c_str());
        ASSERT_NE(module, nullptr) << "error " << GetLastError();
        auto get_language = qx::test::resolve<QX_PFN_GetLanguage>(module, "GetLanguage");
        ASSERT_NE(get_language, nullptr);
        EXPECT_EQ(get_language(), e.code);
        for (LANGID other : {LANGID(0x0804), LANGID(0x0409), LANGID(0x0501)}) {
            const bool found = FindResourceExW(module, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(101), other) != nullptr;
            EXPECT_EQ(found, other == e.language) << "page 101 in language " << std::hex << other;
        }
        FreeLibrary(module);
    }
}
