// The lookups of the portable core, beside a scan that compares with the
// standard library's string views and beside the bare walk over the rows.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench_cases.h"
#include "dialog_lookup.h"
#include "dialog_tables.h"
#include "icon_lookup.h"
#include "icon_tables.h"
#include "key_rule.h"
#include "linear_scan.h"

namespace {

using namespace qx::bench;
using qx::FeatureEntry;

// Each view first walks its string to the terminator, so both pointers must be non-null. The
// timing therefore includes measuring both lengths for each row compared, even when the first code
// units differ.
bool view_equal(const char16_t* a, const char16_t* b) { return std::u16string_view(a) == std::u16string_view(b); }
bool view_empty(const char16_t* a) { return std::u16string_view(a).empty(); }

// The keyword passes through DoNotOptimize on every pass so that the compiler must assume it
// changed and cannot move the lookup out of the loop. Wrapping the result keeps the call from
// being dropped as unused.
void icon_ours(benchmark::State& state, const char16_t* keyword) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(keyword);
        benchmark::DoNotOptimize(qx::icon_resource_table(keyword).data());
    }
}

void icon_scan(benchmark::State& state, const char16_t* keyword) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(keyword);
        benchmark::DoNotOptimize(qx::scan::holds_keyword(qx::IconRuleTable, keyword));
    }
}

void icon_reference(benchmark::State& state, const char16_t* keyword) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(keyword);
        benchmark::DoNotOptimize(icon_table_holds(qx::IconRuleTable, keyword, view_equal));
    }
}

void icon_floor(benchmark::State& state, const char16_t* keyword) {
    // Counted before the timed loop, so the floor pays for no comparison: 1 row for hit_row0, the
    // whole table for miss.
    const std::size_t visited = rows_visited(qx::IconRuleTable, keyword, qx::keys_equal);
    // A local pointer gives DoNotOptimize something to make opaque; the compiler could otherwise
    // work out the sum over a constant table once.
    const FeatureEntry* rows = qx::IconRuleTable;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(first_units({rows, qx::kIconRuleRows}, visited));
    }
}

void dialog_ours(benchmark::State& state, const char16_t* key, const char16_t* option) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(qx::dialog_resource(0, 0, key, option));
    }
}

void dialog_scan_exact(benchmark::State& state, const char16_t* key, const char16_t* option) {
    // Fetched outside the loop, so only the scan is timed, whereas dialog_ours passes the table
    // selectors in on every pass.
    const auto rows = qx::dialog_table(0, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(qx::scan::dialog_row(rows, key, option));
    }
}

void dialog_reference(benchmark::State& state, const char16_t* key, const char16_t* option) {
    const auto rows = qx::dialog_table(0, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(dialog_scan(rows, key, option, view_equal, view_empty));
    }
}

// The option is unnamed because the walk ends at the first row with the key, whatever its option.
// The parameter stays so that all four dialog functions register with the same arguments.
void dialog_floor(benchmark::State& state, const char16_t* key, const char16_t*) {
    const auto rows = qx::dialog_table(0, 0);
    const std::size_t visited = rows_visited(rows, key, qx::keys_equal);
    const FeatureEntry* first = rows.data();
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(first_units({first, rows.size()}, visited));
    }
}

// This initializer runs before main, so the benchmarks are registered by the time the runner looks
// for them. Names join lookup, request and variant, as in GetDlgResource/miss/floor. The request
// pointers refer to string literals, so they stay valid after the lambda returns.
const bool registered = [] {
    for (const IconRequest& r : kIconRequests) {
        const std::string name = std::string("GetIconResourceTable/") + r.name;
        benchmark::RegisterBenchmark((name + "/ours").c_str(), icon_ours, r.keyword);
        benchmark::RegisterBenchmark((name + "/scan").c_str(), icon_scan, r.keyword);
        benchmark::RegisterBenchmark((name + "/reference").c_str(), icon_reference, r.keyword);
        benchmark::RegisterBenchmark((name + "/floor").c_str(), icon_floor, r.keyword);
    }
    for (const DialogRequest& r : kDialogRequests) {
        const std::string name = std::string("GetDlgResource/") + r.name;
        benchmark::RegisterBenchmark((name + "/ours").c_str(), dialog_ours, r.key, r.option);
        benchmark::RegisterBenchmark((name + "/scan").c_str(), dialog_scan_exact, r.key, r.option);
        benchmark::RegisterBenchmark((name + "/reference").c_str(), dialog_reference, r.key, r.option);
        benchmark::RegisterBenchmark((name + "/floor").c_str(), dialog_floor, r.key, r.option);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
