// Entry handler, called by the toolchain's DLL start-up code.
#include "library_module.h"
#include "stack_guard.h"

extern "C" {

HMODULE LibraryModule = nullptr;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        qx::set_up_stack_guard(instance);
        LibraryModule = instance;
    }
    return TRUE;  // the library never refuses a load, and has nothing to release
}

}  // extern "C"
