// Entry handler, called by the toolchain's DLL start-up code.
#include "library_module.h"
#include "stack_guard.h"

extern "C" {

HMODULE LibraryModule = nullptr;

// Never compiled with the stack protector: it sets the guard, so a check on
// its return would compare the guard it found on entry with the one it set,
// and end every load with the stack-cookie fail-fast (0xC0000409). It has no
// array today and would escape the instrumentation anyway; the attribute keeps
// it so when a buffer is added.
__attribute__((no_stack_protector)) BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        qx::set_up_stack_guard(instance);
        LibraryModule = instance;
    }
    return TRUE;  // the library never refuses a load, and has nothing to release
}

}  // extern "C"
