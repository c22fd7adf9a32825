// Child of the image-protection test: loads QXLANG.dll beside itself, takes
// the data of dialog template 5012 from its resource section and either reads
// it (`read`) or writes into it (`write`). A write that faults ends the
// process with the fault's code; one that lands ends it with 1.
#include <windows.h>

#include <cwchar>

namespace {

LONG CALLBACK on_fault(EXCEPTION_POINTERS* fault) {
    if (fault->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) {
        ExitProcess(EXCEPTION_ACCESS_VIOLATION);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    while (length > 0 && path[length - 1] != L'\\' && path[length - 1] != L'/') --length;
    path[length] = L'\0';
    wcscat(path, L"QXLANG.dll");
    HMODULE library = LoadLibraryW(path);
    if (library == nullptr) return 3;
    HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(5012), RT_DIALOG);
    volatile BYTE* data = found ? static_cast<volatile BYTE*>(LockResource(LoadResource(library, found))) : nullptr;
    if (data == nullptr) return 4;

    AddVectoredExceptionHandler(1, on_fault);
    if (std::wcscmp(argv[1], L"read") == 0) {
        return data[0] == data[0] ? 0 : 5;
    }
    data[0] = static_cast<BYTE>(data[0] ^ 0xff);
    return 1;
}
