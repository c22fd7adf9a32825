// The real DLL's lookups on the agreement cases, against the linear scan over
// the same rows (the core's tables, compiled into this program), and keys
// that end right before an inaccessible page: nothing reads past a caller's
// terminator.
#include <gtest/gtest.h>

#include <string>

#include "../cases/index_agreement.h"
#include "dialog_tables.h"
#include "icon_tables.h"
#include "linear_scan.h"
#include "loaded_library.h"
#include "wide_chars.h"

namespace {

using qx::cases::MaybeKey;
using qx::cases::pointer;
using qx::test::resolve;

const wchar_t* wide(const MaybeKey& key) { return qx::as_wide(pointer(key)); }

TEST(DllIndexAgreement, IconTableChoiceIsTheScans) {
    auto get_table = resolve<QX_PFN_GetIconResourceTable>("GetIconResourceTable");
    ASSERT_NE(get_table, nullptr);
    for (const MaybeKey& key : qx::cases::agreement_keys()) {
        const FeatureEntry* table = nullptr;
        uint16_t count = 0;
        get_table(0, 0, &table, &count, wide(key));
        const bool icon_rule = qx::scan::holds_keyword(qx::IconRuleTable, pointer(key));
        EXPECT_EQ(count, icon_rule ? qx::kIconRuleRows : qx::kNewIconRuleRows);
        // The handed table is the DLL's own; its first keyword tells which one it is.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(std::u16string(qx::as_u16(table->keyword)),
                  std::u16string(icon_rule ? qx::IconRuleTable[0].keyword : qx::NewIconRuleTable[0].keyword));
    }
}

TEST(DllIndexAgreement, DialogAnswersAreTheScans) {
    auto resource = resolve<QX_PFN_GetDlgResource>("GetDlgResource");
    auto location = resolve<QX_PFN_GetDlgLocation>("GetDlgLocation");
    auto flags = resolve<QX_PFN_GetDlgFlags>("GetDlgFlags");
    ASSERT_TRUE(resource && location && flags);
    for (const qx::cases::DialogAgreementCase& c : qx::cases::dialog_agreement_cases()) {
        const qx::FeatureEntry* row = c.expected;
        const wchar_t* key = wide(*c.key);
        const wchar_t* option = wide(*c.option);
        ASSERT_EQ(resource(c.pcl, c.alternate, key, option), row ? row->resourceId : 0)
            << "table " << c.pcl * 2 + c.alternate << " key " << (key ? std::wstring(key) : L"(null)");
        ASSERT_EQ(location(c.pcl, c.alternate, key, option), row ? row->placement : 0);
        ASSERT_EQ(flags(c.pcl, c.alternate, key, option), row ? row->value : 0u);
    }
}

// Two pages, the second inaccessible: a string copied to the end of the first
// has its terminator as the page's last code unit.
class GuardedString {
public:
    GuardedString() {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        page_ = info.dwPageSize;
        base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old = 0;
        VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &old);
    }
    ~GuardedString() { VirtualFree(base_, 0, MEM_RELEASE); }
    const wchar_t* place(const std::u16string& text) {
        auto end = reinterpret_cast<char16_t*>(base_ + page_);
        char16_t* start = end - (text.size() + 1);
        text.copy(start, text.size());
        start[text.size()] = u'\0';
        return qx::as_wide(start);
    }

private:
    std::size_t page_ = 0;
    char* base_ = nullptr;
};

TEST(DllIndexAgreement, ReadsNothingPastTheCallersTerminator) {
    auto resource = resolve<QX_PFN_GetDlgResource>("GetDlgResource");
    auto get_table = resolve<QX_PFN_GetIconResourceTable>("GetIconResourceTable");
    auto page_icon = resolve<QX_PFN_GetPropSheetIconID>("GetPropSheetIconID");
    ASSERT_TRUE(resource && get_table && page_icon);
    GuardedString key, option;
    for (const MaybeKey& text : qx::cases::agreement_keys()) {
        if (!text) continue;
        const wchar_t* k = key.place(*text);
        const FeatureEntry* table = nullptr;
        uint16_t count = 0;
        get_table(0, 0, &table, &count, k);
        page_icon(k);
        for (int t = 0; t < 4; ++t) {
            resource(t / 2, t % 2, k, option.place(u""));
            resource(t / 2, t % 2, k, option.place(u"KVTintcraft"));
        }
    }
    SUCCEED() << "no access fault";
}

}  // namespace
