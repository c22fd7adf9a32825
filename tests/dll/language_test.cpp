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
