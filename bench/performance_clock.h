// The Windows benchmarks' clock: QueryPerformanceCounter in nanoseconds.
#pragma once

#include <windows.h>

namespace qx::bench {

inline double now_ns() {
    static const double ns_per_tick = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return 1e9 / static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * ns_per_tick;
}

}  // namespace qx::bench
