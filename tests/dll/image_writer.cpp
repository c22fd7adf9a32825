// Child of the image-protection test: loads QXLANG.dll beside itself and
// reads or writes one place of its image that the loader maps read-only.
//
//   image_writer PLACE ACTION
//     PLACE   resource  the data of dialog template 5012
//             import    the address-table slot of USER32's LoadStringW
//             tls       the first entry of the TLS callback array
//     ACTION  read       ends with 0 when the place holds what the loader put
//                        there: it is reachable, so a fault of a write is the
//                        page's protection and nothing else
//             write      stores into it with a vectored handler installed,
//                        which sees the fault first and ends the process with
//                        its code
//             unhandled  stores into it with no handler but an unhandled-
//                        exception filter, which ends the process with the
//                        fault's code if the fault gets that far
//
// A store that lands ends the process with 1.
#include <windows.h>

#include <cwchar>

#include "pe_image.h"

namespace {

LONG CALLBACK first_chance(EXCEPTION_POINTERS* fault) {
    if (fault->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) {
        ExitProcess(EXCEPTION_ACCESS_VIOLATION);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI last_chance(EXCEPTION_POINTERS* fault) {
    ExitProcess(fault->ExceptionRecord->ExceptionCode);
}

bool in_code(HMODULE library, const void* address) {
    const IMAGE_SECTION_HEADER* text = qx::test::find_section(library, ".text");
    if (text == nullptr) return false;
    auto at = reinterpret_cast<const BYTE*>(address);
    auto start = reinterpret_cast<const BYTE*>(library) + text->VirtualAddress;
    return at >= start && at < start + text->Misc.VirtualSize;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const std::wstring place = argv[1], action = argv[2];
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    while (length > 0 && path[length - 1] != L'\\' && path[length - 1] != L'/') --length;
    path[length] = L'\0';
    wcscat(path, L"QXLANG.dll");
    HMODULE library = LoadLibraryW(path);
    if (library == nullptr) return 3;

    volatile BYTE* target = nullptr;
    bool holds_what_the_loader_put = false;
    if (place == L"resource") {
        HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(5012), RT_DIALOG);
        target = found ? static_cast<volatile BYTE*>(LockResource(LoadResource(library, found))) : nullptr;
        holds_what_the_loader_put = target != nullptr && target[0] == 1 && target[2] == 0xff;  // DIALOGEX
    } else if (place == L"import") {
        const ULONGLONG* slot = qx::test::import_slot(library, "USER32.dll", "LoadStringW");
        target = reinterpret_cast<volatile BYTE*>(const_cast<ULONGLONG*>(slot));
        holds_what_the_loader_put =
            slot != nullptr && *slot == reinterpret_cast<ULONGLONG>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "LoadStringW"));
    } else if (place == L"tls") {
        const PIMAGE_TLS_CALLBACK* callbacks = qx::test::tls_callbacks(library);
        target = reinterpret_cast<volatile BYTE*>(const_cast<PIMAGE_TLS_CALLBACK*>(callbacks));
        holds_what_the_loader_put = callbacks != nullptr && callbacks[0] != nullptr &&
                                    in_code(library, reinterpret_cast<const void*>(callbacks[0]));
    } else {
        return 2;
    }
    if (!holds_what_the_loader_put) return 4;

    if (action == L"read") return 0;
    if (action == L"write") {
        AddVectoredExceptionHandler(1, first_chance);
    } else if (action == L"unhandled") {
        SetUnhandledExceptionFilter(last_chance);
    } else {
        return 2;
    }
    target[0] = static_cast<BYTE>(target[0] ^ 0xff);
    return 1;
}
