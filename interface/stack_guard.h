// Seeds the stack protector's guard value; the entry handler calls it first
// when the loader attaches the library, before any protected code runs.
#pragma once

#include <windows.h>

namespace qx {

void seed_stack_guard(HINSTANCE instance) noexcept;

}  // namespace qx
