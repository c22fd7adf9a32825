// The exports of the real QXLANG.dll, loaded as a host loads it, timed under
// Wine beside a scan that compares with the platform's lstrcmpW and beside
// the bare walk over the rows. The same requests and scans as the native
// benchmark; Google Benchmark has no Windows build here, so the loop is
// timed with QueryPerformanceCounter.
//
// Prints one line per measurement: name, then nanoseconds per call (the best
// of several batches, each long enough to swamp the timer).
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench_cases.h"
#include "performance_clock.h"
#include "dialog_tables.h"
#include "icon_tables.h"
#include "key_rule.h"
#include "linear_scan.h"
#include "qxlang.h"
#include "wide_chars.h"

namespace {

using namespace qx::bench;

// Makes the compiler forget what it knows of `value`, so that a loop body
// that depends on it is not hoisted or dropped.
template <typename T>
void opaque(T& value) {
    asm volatile("" : "+r,m"(value) : : "memory");
}

using qx::as_wide;

bool platform_equal(const char16_t* a, const char16_t* b) { return lstrcmpW(as_wide(a), as_wide(b)) == 0; }
bool platform_empty(const char16_t* a) { return lstrlenW(as_wide(a)) < 1; }

template <typename Body>
void measure(const std::string& name, Body body) {
    long long iterations = 1;
    for (;;) {  // grow the batch until it lasts 20 ms
        const double start = now_ns();
        for (long long i = 0; i < iterations; ++i) body();
        if (now_ns() - start > 20e6) break;
        iterations *= 2;
    }
    double best = 1e300;
    for (int batch = 0; batch < 7; ++batch) {
        const double start = now_ns();
        for (long long i = 0; i < iterations; ++i) body();
        best = std::min(best, (now_ns() - start) / static_cast<double>(iterations));
    }
    std::printf("%s %.2f\n", name.c_str(), best);
}

}  // namespace

int main() {
    wchar_t path[MAX_PATH];
    std::wstring dll(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    dll = dll.substr(0, dll.find_last_of(L"\\/") + 1) + L"QXLANG.dll";
    const HMODULE module = LoadLibraryW(dll.c_str());
    if (module == nullptr) {
        std::fprintf(stderr, "QXLANG.dll does not load (error %lu)\n", GetLastError());
        return 1;
    }
    auto get_icon_table = reinterpret_cast<QX_PFN_GetIconResourceTable>(
        reinterpret_cast<void*>(GetProcAddress(module, "GetIconResourceTable")));
    auto get_dlg_resource =
        reinterpret_cast<QX_PFN_GetDlgResource>(reinterpret_cast<void*>(GetProcAddress(module, "GetDlgResource")));
    if (get_icon_table == nullptr || get_dlg_resource == nullptr) {
        std::fprintf(stderr, "QXLANG.dll lacks an export\n");
        return 1;
    }

    // The rows the host reads: IconRuleTable as the DLL hands it out.
    const ::FeatureEntry* handed_out = nullptr;
    uint16_t count = 0;
    get_icon_table(0, 0, &handed_out, &count, as_wide(u"*QXOutputOrder"));
    const std::span<const qx::FeatureEntry> icon_rows(reinterpret_cast<const qx::FeatureEntry*>(handed_out), count);
    const std::span<const qx::FeatureEntry> dialog_rows = qx::dialog_table(0, 0);

    // The bytes of the indexes beside the tables, for the size breakdown.
    std::printf("index_bytes %zu\n", qx::dialog_index_bytes() + sizeof qx::IconRuleIndex);
    std::size_t dialog_bytes = 0;
    for (int t = 0; t < 4; ++t) dialog_bytes += qx::dialog_table(t / 2, t % 2).size_bytes();
    std::printf("dialog_table_bytes %zu\n", dialog_bytes);

    for (const IconRequest& r : kIconRequests) {
        const std::string name = std::string("GetIconResourceTable/") + r.name;
        const WCHAR* keyword = as_wide(r.keyword);
        measure(name + "/ours", [&] {
            const ::FeatureEntry* table;
            uint16_t rows;
            opaque(keyword);
            get_icon_table(0, 0, &table, &rows, keyword);
            opaque(table);
        });
        const char16_t* key = r.keyword;
        measure(name + "/scan", [&] {
            opaque(key);
            bool held = qx::scan::holds_keyword(icon_rows, key);
            opaque(held);
        });
        measure(name + "/reference", [&] {
            opaque(key);
            bool held = icon_table_holds(icon_rows, key, platform_equal);
            opaque(held);
        });
        const std::size_t visited = rows_visited(icon_rows, key, qx::keys_equal);
        const qx::FeatureEntry* first = icon_rows.data();
        measure(name + "/floor", [&] {
            opaque(first);
            unsigned sum = first_units({first, icon_rows.size()}, visited);
            opaque(sum);
        });
    }
    for (const DialogRequest& r : kDialogRequests) {
        const std::string name = std::string("GetDlgResource/") + r.name;
        const WCHAR* key = as_wide(r.key);
        const WCHAR* option = as_wide(r.option);
        measure(name + "/ours", [&] {
            opaque(key);
            uint16_t id = get_dlg_resource(0, 0, key, option);
            opaque(id);
        });
        const char16_t* key16 = r.key;
        measure(name + "/scan", [&] {
            opaque(key16);
            const qx::FeatureEntry* row = qx::scan::dialog_row(dialog_rows, key16, r.option);
            opaque(row);
        });
        measure(name + "/reference", [&] {
            opaque(key16);
            uint16_t id = dialog_scan(dialog_rows, key16, r.option, platform_equal, platform_empty);
            opaque(id);
        });
        const std::size_t visited = rows_visited(dialog_rows, key16, qx::keys_equal);
        const qx::FeatureEntry* first = dialog_rows.data();
        measure(name + "/floor", [&] {
            opaque(first);
            unsigned sum = first_units({first, dialog_rows.size()}, visited);
            opaque(sum);
        });
    }
    return 0;
}
