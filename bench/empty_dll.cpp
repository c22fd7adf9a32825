// The load benchmark's baseline: a DLL built with QXLANG.dll's compile and
// link options and the same static runtime, holding nothing: no exports, no
// tables, no resources, and an entry handler that does nothing.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD /*reason*/, LPVOID /*reserved*/) { return TRUE; }
