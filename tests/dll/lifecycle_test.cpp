// Loading and unloading the library, with threads of the host starting and
// ending meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "loaded_library.h"

namespace {

using qx::test::beside_program;
using qx::test::resolve;

TEST(Lifecycle, LoadsAndUnloadsRepeatedlyWhileThreadsComeAndGo) {
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        while (!stop) {
            std::thread([] {}).join();  // thread attach and detach notifications
        }
    });

    // A library whose string 1 names a language: only the module handle that
    // the entry handler kept finds it ("German", 5; without it the answer is 1).
    const std::wstring path = beside_program(L"fixtures\\german\\QXLANG.dll");
    for (int round = 0; round < 200; ++round) {
        HMODULE module = LoadLibraryW(path.c_str());
        ASSERT_NE(module, nullptr) << "round " << round << ", error " << GetLastError();
        auto get_dlg_resource = resolve<QX_PFN_GetDlgResource>(module, "GetDlgResource");
        auto get_language = resolve<QX_PFN_GetLanguage>(module, "GetLanguage");
        ASSERT_NE(get_dlg_resource, nullptr);
        ASSERT_NE(get_language, nullptr);
        EXPECT_EQ(get_dlg_resource(0, 0, L"*QX_LAYOUT", L""), 5012);
        EXPECT_EQ(get_language(), QXLANG_LANG_GERMAN);
        std::thread([&] { EXPECT_EQ(get_dlg_resource(1, 1, L"*QX_COPIES", nullptr), 352); }).join();
        ASSERT_TRUE(FreeLibrary(module)) << "round " << round;
    }
    stop = true;
    churn.join();
}

TEST(Lifecycle, HandleIsTheModuleThatHoldsTheResources) {
    // Loaded twice, the library is one module: the same handle, one reference more.
    const std::wstring path = beside_program(L"QXLANG.dll");
    HMODULE first = LoadLibraryW(path.c_str());
    HMODULE second = LoadLibraryW(path.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    wchar_t text[100] = {};
    EXPECT_GT(LoadStringW(first, 1, text, 100), 0);
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_TRUE(FreeLibrary(first));
}

}  // namespace
