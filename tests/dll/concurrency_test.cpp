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

// One pass over every export; the answers are folded into a list.
std::vector<std::uintptr_t> one_pass() {
    // Each of these statics is initialised once, under the guard that C++ gives function-local
    // statics. The test makes its first pass before it starts any thread, so the pointers are set
    // by then and the threads race only in the exports.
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
    // Answers are compared by position, so each pass must ask the same questions in the same
    // order.
    for (const auto& t : qx::cases::kTableSelectors) {
        for (const auto& s : qx::cases::kSameInEveryTable) {
            answers.push_back(dlg_resource(t[0], t[1], qx::as_wide(s.key), qx::as_wide(s.option)));
            answers.push_back(dlg_location(t[0], t[1], qx::as_wide(s.key), qx::as_wide(s.option)));
            answers.push_back(dlg_flags(t[0], t[1], qx::as_wide(s.key), qx::as_wide(s.option)));
        }
    }
    for (const auto& c : qx::cases::kTableDependent) {
        answers.push_back(dlg_resource(c.pcl, c.alternate, qx::as_wide(c.key), qx::as_wide(c.option)));
    }
    answers.push_back(language());
    answers.push_back(page_icon(L"QXPPOrvakPrinting"));
    answers.push_back(page_icon(L"QXPPAbout"));
    // The buffers live on the calling thread's stack, so threads share no output. They start with
    // known letters: if neither is written, the sum pushed below is 120 + 121 = 241.
    wchar_t first[65] = L"x", second[65] = L"y";
    answers.push_back(bidi(L"", first, second));
    answers.push_back(first[0] + second[0]);
    answers.push_back(bidi(L"*QXOutputOrder", nullptr, nullptr));
    wchar_t text[65] = L"text";
    // The comparison is stored, not the returned pointer, because the address of `text` differs
    // between threads and would count as a mismatch.
    answers.push_back(string_resource(0, 0, 0, text) == text);
    answers.push_back(text[0]);
    answers.push_back(reinterpret_cast<std::uintptr_t>(dlg_function()));
    answers.push_back(reinterpret_cast<std::uintptr_t>(reorder_table()));
    for (const wchar_t* keyword : {L"*QXOutputOrder", L"*QXCentering", L"*QXPunchEdge", L"*QXPowerForm", L""}) {
        // Fresh for each keyword, so an output that is not written shows as null or 0 and not as
        // the previous keyword's answer.
        const FeatureEntry* table = nullptr;
        uint16_t count = 0;
        answers.push_back(icon_table(0, 0, &table, &count, keyword));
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
            // Each thread counts itself in, then yields until all 16 have. Without this, early
            // threads could finish their passes before the last one starts.
            ++ready;
            while (ready < kThreads) std::this_thread::yield();  // start together
            for (int pass = 0; pass < kPasses; ++pass) {
                // Counts differing passes, at most 16 * 40 = 640. The threads only count; the
                // expectation is checked after the joins.
                if (one_pass() != expected) ++mismatches;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
