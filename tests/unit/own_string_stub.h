// Stand-in for the string loader in unit tests: the test decides what the
// library's string 1 holds.
#pragma once

namespace qx::test {

// nullptr: the library has no such string.
void set_own_string(const char16_t* text);

}  // namespace qx::test
