// Many threads calling every export at once get the answers one thread gets.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "../cases/dialog_cases.h"
#include "loaded_library.h"

namespace {

using qx::test::resolve;
using qx::test::w;

const qxlang_wchar* w16(const char16_t* text) { return reinterpret_cast<const qxlang_wchar*>(text); }

// One pass over every export; the answers are folded into a list.
std::vector<std::uintptr_t> one_pass() {
    static auto dlg_resource = resolve<QX_PFN_GetDlgResource>("GetDlgResource");
    static auto dlg_location = resolve<QX_PFN_GetDlgLocation>("GetDlgLocation");
    static auto dlg_flags = resolve<QX_PFN_GetDlgFlags>("GetDlgFlags");
    static auto language = resolve<QX_PFN_GetLanguage>("GetLanguage");
    static auto page_icon = resolve<QX_PFN_GetPropSheetIconID>("GetPropSheetIconID");
    static auto bidi = resolve<QX_PFN_GetBiDiKeyWordInfo>("GetBiDiKeyWordInfo");
    static auto string_resource = resolve<QX_PFN_GetStringResource>("GetStringResource");
    static auto dlg_function = resolve<QX_PFN_GetDlgFunction>("GetDlgFunction");
    static auto reorder_table = resolve<QX_PFN_GetReorderTable>("GetReorderTable");
    static auto icon_table = resolve<QX_PFN_GetIconResourceTable>("GetIconResourceTable");

    std::vector<std::uintptr_t> answers;
    for (const auto& t : qx::cases::kTableSelectors) {
        for (const auto& s : qx::cases::kSameInEveryTable) {
            answers.push_back(dlg_resource(t[0], t[1], w16(s.key), w16(s.option)));
            answers.push_back(dlg_location(t[0], t[1], w16(s.key), w16(s.option)));
            answers.push_back(dlg_flags(t[0], t[1], w16(s.key), w16(s.option)));
        }
    }
    for (const auto& c : qx::cases::kTableDependent) {
        answers.push_back(dlg_resource(c.pcl, c.alternate, w16(c.key), w16(c.option)));
    }
    answers.push_back(language());
    answers.push_back(page_icon(w(L"QXPPOrvakPrinting")));
    answers.push_back(page_icon(w(L"QXPPAbout")));
    wchar_t first[65] = L"x", second[65] = L"y";
    answers.push_back(bidi(w(L""), reinterpret_cast<qxlang_wchar*>(first), reinterpret_cast<qxlang_wchar*>(second)));
    answers.push_back(first[0] + second[0]);
    answers.push_back(bidi(w(L"*QXOutputOrder"), nullptr, nullptr));
    wchar_t text[65] = L"text";
    answers.push_back(string_resource(0, 0, 0, reinterpret_cast<qxlang_wchar*>(text)) == reinterpret_cast<qxlang_wchar*>(text));
    answers.push_back(text[0]);
    answers.push_back(reinterpret_cast<std::uintptr_t>(dlg_function()));
    answers.push_back(reinterpret_cast<std::uintptr_t>(reorder_table()));
    for (const wchar_t* keyword : {L"*QXOutputOrder", L"*QXCentering", L"*QXPunchEdge", L"*QXPowerForm", L""}) {
        const FeatureEntry* table = nullptr;
        uint16_t count = 0;
        answers.push_back(icon_table(0, 0, &table, &count, w(keyword)));
        answers.push_back(reinterpret_cast<std::uintptr_t>(table));
        answers.push_back(count);
    }
    return answers;
}

TEST(Concurrency, ThreadsAtOnceAnswerAsOneThread) {
    ASSERT_NE(resolve<QX_PFN_GetIconResourceTable>("GetIconResourceTable"), nullptr);
    const std::vector<std::uintptr_t> expected = one_pass();

    constexpr int kThreads = 16;
    constexpr int kPasses = 40;
    std::atomic<int> ready{0};
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            ++ready;
            while (ready < kThreads) std::this_thread::yield();  // start together
            for (int pass = 0; pass < kPasses; ++pass) {
                if (one_pass() != expected) ++mismatches;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
