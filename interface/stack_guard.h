// Gives the stack protector's guard its value; the entry handler calls it first
// when the loader attaches the library, before any protected code runs.
#pragma once

#include <windows.h>

namespace qx {

void set_up_stack_guard(HINSTANCE instance) noexcept;

}  // namespace qx
