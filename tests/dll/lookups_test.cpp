// The lookups answered by the real DLL, resolved by name as the host does.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "../cases/dialog_cases.h"
#include "loaded_library.h"

namespace {

using qx::test::resolve;

// Puts calls to the library's exported functions, resolved by name, and compares the answers with
// expected values. The three dialog lookups are resolved together when a Dialogs is built, so that
// one call of check asks them all about the same case; the small lookups are resolved inside their
// own tests. Every test asserts its pointers before the first call, because a call through null
// would end the whole run instead of failing one test. Where a function writes text, a prefilled
// Canary buffer shows both what was written and where the writing stopped.
struct Dialogs {
    QX_PFN_GetDlgResource resource = resolve<QX_PFN_GetDlgResource>("GetDlgResource");
    QX_PFN_GetDlgLocation location = resolve<QX_PFN_GetDlgLocation>("GetDlgLocation");
    QX_PFN_GetDlgFlags flags = resolve<QX_PFN_GetDlgFlags>("GetDlgFlags");

    // The three comparisons are EXPECTs, so a wrong resource does not hide a wrong placement or
    // wrong flags for the same case.
    void check(int pcl, int alternate, const char16_t* key, const char16_t* option, unsigned resource_id,
               unsigned placement, unsigned page_flags) const {
        // A null key is replaced before the wstring is built, since constructing one from null is
        // undefined. The option is not shown, so cases that differ only in it print the same
        // trace.
        SCOPED_TRACE(testing::Message() << "pcl=" << pcl << " alternate=" << alternate << " key="
                                        << (key ? std::wstring(qx::as_wide(key)) : L"(null)"));
        EXPECT_EQ(resource(pcl, alternate, qx::as_wide(key), qx::as_wide(option)), resource_id);
        EXPECT_EQ(location(pcl, alternate, qx::as_wide(key), qx::as_wide(option)), placement);
        EXPECT_EQ(flags(pcl, alternate, qx::as_wide(key), qx::as_wide(option)), page_flags);
    }
};

TEST(DllDialogLookups, AnswerEveryCase) {
    const Dialogs dialogs;
    ASSERT_TRUE(dialogs.resource && dialogs.location && dialogs.flags);
    // Crosses every selector, t[0] as pcl and t[1] as alternate, with the cases whose answers must
    // not depend on the table chosen. The second loop's cases carry a selector of their own.
    for (const auto& t : qx::cases::kTableSelectors) {
        for (const auto& s : qx::cases::kSameInEveryTable) {
            dialogs.check(t[0], t[1], s.key, s.option, s.resource, s.location, s.flags);
        }
    }
    for (const auto& c : qx::cases::kTableDependent) {
        dialogs.check(c.pcl, c.alternate, c.key, c.option, c.resource, c.location, c.flags);
    }
}

// Buffers filled with a canary, so that a write where none belongs shows.
struct Canary {
    // 64 marks and a terminator, so the buffer can be read as a string of known length.
    wchar_t text[65];
    Canary() {
        std::wmemset(text, L'#', 64);
        text[64] = 0;
    }
    // A lone terminator written at the front counts as a write too: the string then ends before
    // its 64 marks.
    bool untouched() const { return std::wstring(text) == std::wstring(64, L'#'); }
    qxlang_wchar* out() { return text; }
};

TEST(DllSmallLookups, PageIcons) {
    auto page_icon = resolve<QX_PFN_GetPropSheetIconID>("GetPropSheetIconID");
    ASSERT_NE(page_icon, nullptr);
    EXPECT_EQ(page_icon(L"QXPPOrvakPrint"), 429u);
    // The longer name begins with the 14 characters of the known one and gets the same icon; the
    // first miss below stops one character short of them.
    EXPECT_EQ(page_icon(L"QXPPOrvakPrinting"), 429u);
    for (const wchar_t* miss : {L"QXPPOrvakPrin", L"qxpporvakprint", L"QXPPORVAKPRINTING", L"QXPPAbout", L""}) {
        EXPECT_EQ(page_icon(miss), 0u);
    }
    EXPECT_EQ(page_icon(nullptr), 0u);
}

TEST(DllSmallLookups, BiDiKeywordWritesOnlyOnAHit) {
    auto bidi = resolve<QX_PFN_GetBiDiKeyWordInfo>("GetBiDiKeyWordInfo");
    ASSERT_NE(bidi, nullptr);
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile here.
    for (const wchar_t* miss : {L"*QXOutputOrder", L" ", static_cast<const wchar_t*>(nullptr)}) {
        // New buffers for each miss, so a stray write is reported against the keyword that caused
        // it.
        Canary first, second;
        EXPECT_EQ(bidi(miss, first.out(), second.out()), 0);
        EXPECT_TRUE(first.untouched());
        EXPECT_TRUE(second.untouched());
    }
    Canary first, second;
    EXPECT_EQ(bidi(L"", first.out(), second.out()), 1);
    EXPECT_EQ(first.text[0], L'\0');
    EXPECT_EQ(first.text[1], L'#');  // the empty text and its terminator, nothing more
    EXPECT_EQ(second.text[0], L'\0');
    EXPECT_EQ(second.text[1], L'#');

    Canary only;
    EXPECT_EQ(bidi(L"", nullptr, only.out()), 1);  // a null destination receives nothing
    EXPECT_EQ(only.text[0], L'\0');
    // The result reports the hit itself, not whether any text was delivered.
    EXPECT_EQ(bidi(L"", nullptr, nullptr), 1);
}

TEST(DllSmallLookups, StringResourceIsAlwaysEmpty) {
    auto get_string = resolve<QX_PFN_GetStringResource>("GetStringResource");
    ASSERT_NE(get_string, nullptr);
    Canary dest;
    EXPECT_EQ(get_string(0, 0, 0, dest.out()), dest.out());
    EXPECT_EQ(dest.text[0], L'\0');
    EXPECT_EQ(dest.text[1], L'#');
    Canary other;
    // Extreme numbers and a live address as arguments: the answer must still be the destination
    // pointer with an empty text in it.
    EXPECT_EQ(get_string(-1, 0x7fffffff, reinterpret_cast<intptr_t>(&dest), other.out()), other.out());
    EXPECT_EQ(other.text[0], L'\0');
    EXPECT_EQ(get_string(1, 2, 3, nullptr), nullptr);
}

TEST(DllSmallLookups, DlgFunctionAndReorderTableAreZero) {
    using WithArguments = void* (*)(intptr_t, const wchar_t*, void*, int);
    for (const char* name : {"GetDlgFunction", "GetReorderTable"}) {
        auto plain = resolve<QX_PFN_GetDlgFunction>(name);
        ASSERT_NE(plain, nullptr) << name;
        EXPECT_EQ(plain(), nullptr);
        // Calls the same address through a type with four arguments, to show that passing some
        // does not change the null answer.
        auto with_arguments = reinterpret_cast<WithArguments>(reinterpret_cast<void*>(plain));
        EXPECT_EQ(with_arguments(42, L"*QX_LAYOUT", &plain, -1), nullptr);
    }
}

TEST(DllSmallLookups, LanguageOfThisEdition) {
    auto get_language = resolve<QX_PFN_GetLanguage>("GetLanguage");
    ASSERT_NE(get_language, nullptr);
    wchar_t name[100] = {};
    // Reading string 1 first tells a changed resource apart from a changed lookup when the test
    // fails.
    ASSERT_GT(LoadStringW(qx::test::library(), 1, name, 100), 0);
    EXPECT_STREQ(name, L"Chinese (Simplified)");
    EXPECT_EQ(get_language(), QXLANG_LANG_ENGLISH);  // not one of the five the table names
}

}  // namespace
