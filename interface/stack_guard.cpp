// The stack protector's guard value and failure handler for the library's
// own code (compiled with -fstack-protector-strong).
//
// The toolchain's libssp would provide both, but it draws the guard from
// ADVAPI32's CryptAcquireContext, which adds a DLL to the imports and loads a
// cryptographic provider on every load of the library. Like the platform's
// own /GS cookie, the guard here takes its value when the loader attaches the
// library, from values that differ per process and per load: the addresses
// that ASLR places, the process and thread ids and the high-resolution clock.
#include "stack_guard.h"

#include <cstdint>

extern "C" {

// A fixed value until set_up_stack_guard replaces it; the start-up code that runs
// before the entry handler is not compiled with the protector.
std::uintptr_t __stack_chk_guard = qx::kInitialStackGuard;

// A smashed stack ends the process at once: no handler of the process runs
// (the fail-fast interrupt), so none can be made to resume it.
[[noreturn]] void __stack_chk_fail(void) {
#if defined(__aarch64__)
    // On ARM64 the fail-fast is the breakpoint 0xF003, with the code in x0.
    register unsigned long long code __asm__("x0") = FAST_FAIL_STACK_COOKIE_CHECK_FAILURE;
    __asm__ volatile("brk #0xf003" : : "r"(code));
#else
    __asm__ volatile("int $0x29" : : "c"(FAST_FAIL_STACK_COOKIE_CHECK_FAILURE));
#endif
    __builtin_trap();
}

}  // extern "C"

namespace qx {

// Not itself protected: it would check the old guard against the new one.
__attribute__((no_stack_protector)) void set_up_stack_guard(HINSTANCE instance) noexcept {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    int local = 0;
    std::uintptr_t guard = reinterpret_cast<std::uintptr_t>(&local);
    guard ^= reinterpret_cast<std::uintptr_t>(instance) >> 16;
    guard ^= static_cast<std::uintptr_t>(GetCurrentProcessId()) << 32;
    guard ^= GetCurrentThreadId();
    guard ^= static_cast<std::uintptr_t>(counter.QuadPart) * 0x9e3779b97f4a7c15ull;
    guard ^= (static_cast<std::uintptr_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    if (guard != 0) {
        __stack_chk_guard = guard;
    }
}

}  // namespace qx
