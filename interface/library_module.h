// The library's own module handle: its only mutable datum, written once by
// the entry handler while the loader attaches the library.
#pragma once

#include <windows.h>

extern "C" HMODULE LibraryModule;
