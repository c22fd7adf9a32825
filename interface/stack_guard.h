// Gives the stack protector's guard its value; the entry handler calls it first
// when the loader attaches the library, before any protected code runs.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qx {

// The guard's value until set_up_stack_guard replaces it.
inline constexpr std::uintptr_t kInitialStackGuard = 0x2b992ddfa232ull;

void set_up_stack_guard(HINSTANCE instance) noexcept;

}  // namespace qx
