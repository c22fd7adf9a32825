// What loading costs: LoadLibrary and FreeLibrary of the real QXLANG.dll
// beside the same for two DLLs built with the same options and runtime that
// hold nothing of the library: qxlang_empty.dll holds nothing at all, and
// qxlang_empty_manifest.dll only the library's manifest, whose dependency the
// loader resolves on every load. The three alternate round by round (which goes
// first rotates too), so that drift of the machine falls on all alike; each
// load and unload is timed with QueryPerformanceCounter.
//
// Prints one line per measurement: name, then nanoseconds (the median of the
// rounds); then the ratios of the medians.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "performance_clock.h"

namespace {

constexpr int kWarmUpRounds = 20;
constexpr int kRounds = 400;

using qx::bench::now_ns;

struct Subject {
    const char* name;
    const wchar_t* file;
    std::wstring path;
    std::vector<double> rounds;
};

// One load and unload, in nanoseconds; negative if the DLL does not load or
// stays loaded after it is freed (then the rounds would not measure a load).
double load_and_free(const Subject& subject) {
    const double start = now_ns();
    const HMODULE module = LoadLibraryW(subject.path.c_str());
    if (module == nullptr) return -1;
    FreeLibrary(module);
    const double elapsed = now_ns() - start;
    if (GetModuleHandleW(subject.path.c_str()) != nullptr) return -1;
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main() {
    // A host of the library is a GUI process: USER32, which the library
    // imports, is loaded before it and stays loaded after it. Without this the
    // FreeLibrary of each round would unload USER32 too.
    if (LoadLibraryW(L"user32.dll") == nullptr) {
        std::fprintf(stderr, "user32.dll does not load (error %lu)\n", GetLastError());
        return 1;
    }
    wchar_t buffer[MAX_PATH];
    const std::wstring exe(buffer, GetModuleFileNameW(nullptr, buffer, MAX_PATH));
    const std::wstring dir = exe.substr(0, exe.find_last_of(L"\\/") + 1);
    Subject subjects[] = {{"QXLANG", L"QXLANG.dll", {}, {}},
                          {"empty", L"qxlang_empty.dll", {}, {}},
                          {"empty_with_manifest", L"qxlang_empty_manifest.dll", {}, {}}};
    constexpr int kSubjects = sizeof subjects / sizeof subjects[0];
    for (Subject& subject : subjects) subject.path = dir + subject.file;

    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        for (int k = 0; k < kSubjects; ++k) {
            Subject& subject = subjects[(round + k) % kSubjects];
            const double ns = load_and_free(subject);
            if (ns < 0) {
                std::fprintf(stderr, "%ls does not load, or stays loaded once freed (error %lu)\n",
                             subject.path.c_str(), GetLastError());
                return 1;
            }
            if (round >= kWarmUpRounds) subject.rounds.push_back(ns);
        }
    }
    double medians[kSubjects];
    for (int k = 0; k < kSubjects; ++k) {
        medians[k] = median(subjects[k].rounds);
        std::printf("LoadFree/%s %.0f\n", subjects[k].name, medians[k]);
    }
    std::printf("LoadFree/QXLANG_to_empty %.3f\n", medians[0] / medians[1]);
    std::printf("LoadFree/QXLANG_to_empty_with_manifest %.3f\n", medians[0] / medians[2]);
    std::printf("LoadFree/empty_with_manifest_to_empty %.3f\n", medians[2] / medians[1]);
    return 0;
}
