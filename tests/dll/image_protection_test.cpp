// How the loader maps QXLANG.dll: the sections that nothing writes after the
// imports are bound (the resources, the import tables, the start-up code's
// pointer lists) are read-only, the loader still binds the imports and runs
// the TLS callbacks from them, and a store into any of them faults instead of
// changing what every later reader gets or calls.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "edition_under_test.h"
#include "loaded_library.h"
#include "pe_image.h"
#include "stack_guard.h"

namespace {

using qx::test::find_section;
using qx::test::library;

constexpr const char* kSealed[] = {".rsrc", ".idata", ".CRT"};

const BYTE* image(HMODULE module) { return reinterpret_cast<const BYTE*>(module); }

// A copy of the library under another name, which loads as a module of its
// own beside the one under test (and so away from its base).
std::wstring copy_of_library(const wchar_t* name) {
    const std::wstring copy = qx::test::beside_program(name);
    EXPECT_TRUE(CopyFileW(qx::test::beside_program(qx::test::edition().library).c_str(), copy.c_str(), FALSE))
        << "error " << GetLastError();
    return copy;
}

TEST(ImageProtection, OnlyDataBssAndTlsAreWritable) {
    std::multiset<std::string> writable;
    for (const IMAGE_SECTION_HEADER& s : qx::test::sections(library())) {
        if (s.Characteristics & IMAGE_SCN_MEM_WRITE) writable.insert(qx::test::section_name(s));
    }
    EXPECT_EQ(writable, (std::multiset<std::string>{".bss", ".data", ".tls"}));
}

// Every page of a section as mapped, checked with VirtualQuery.
void expect_mapped_read_only(HMODULE module, const IMAGE_SECTION_HEADER& s) {
    const BYTE* start = image(module) + s.VirtualAddress;
    const BYTE* end = start + s.Misc.VirtualSize;
    for (const BYTE* at = start; at < end;) {
        MEMORY_BASIC_INFORMATION region{};
        ASSERT_NE(VirtualQuery(at, &region, sizeof region), 0u);
        EXPECT_EQ(region.State, static_cast<DWORD>(MEM_COMMIT));
        EXPECT_EQ(region.Protect, static_cast<DWORD>(PAGE_READONLY))
            << "at +0x" << std::hex << (at - start);
        at = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize;
    }
}

TEST(ImageProtection, ResourcesImportsAndStartUpListsAreMappedReadOnly) {
    for (const char* name : kSealed) {
        SCOPED_TRACE(name);
        int found = 0;
        for (const IMAGE_SECTION_HEADER& s : qx::test::sections(library())) {
            if (qx::test::section_name(s) != name) continue;
            ++found;
            EXPECT_TRUE(s.Characteristics & IMAGE_SCN_MEM_READ);
            EXPECT_FALSE(s.Characteristics & IMAGE_SCN_MEM_WRITE);
            EXPECT_FALSE(s.Characteristics & IMAGE_SCN_MEM_EXECUTE);
            expect_mapped_read_only(library(), s);
        }
        EXPECT_EQ(found, 1);
    }

    // What a store would have to reach lies in those sections.
    auto section_named = [](DWORD rva) {
        const IMAGE_SECTION_HEADER* s = qx::test::section_of(library(), rva);
        return s ? qx::test::section_name(*s) : std::string("(none)");
    };
    using qx::test::directory;
    EXPECT_EQ(section_named(directory(library(), IMAGE_DIRECTORY_ENTRY_RESOURCE).VirtualAddress), ".rsrc");
    EXPECT_EQ(section_named(directory(library(), IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress), ".idata");
    const IMAGE_DATA_DIRECTORY& iat = directory(library(), IMAGE_DIRECTORY_ENTRY_IAT);
    EXPECT_EQ(section_named(iat.VirtualAddress), ".idata");
    EXPECT_EQ(section_named(iat.VirtualAddress + iat.Size - 1), ".idata");
    const PIMAGE_TLS_CALLBACK* callbacks = qx::test::tls_callbacks(library());
    ASSERT_NE(callbacks, nullptr);
    EXPECT_EQ(section_named(static_cast<DWORD>(reinterpret_cast<const BYTE*>(callbacks) - image(library()))), ".CRT");
}

// Every slot of the address table holds the function its name resolves to.
void expect_imports_bound(HMODULE module) {
    const std::vector<qx::test::BoundImport> imports = qx::test::bound_imports(module);
    ASSERT_FALSE(imports.empty());
    for (const qx::test::BoundImport& i : imports) {
        HMODULE dll = GetModuleHandleA(i.dll.c_str());
        ASSERT_NE(dll, nullptr) << i.dll;
        EXPECT_EQ(*i.slot, reinterpret_cast<ULONGLONG>(GetProcAddress(dll, i.name.c_str()))) << i.dll << " " << i.name;
    }
}

// Where threads run the library's code, instruction by instruction: every page
// of .text is a guard page; an instruction that touches one faults and is
// recorded, then runs, and the single step after it arms the guard again.
class CodeTrace {
public:
    explicit CodeTrace(HMODULE module) {
        const IMAGE_SECTION_HEADER* text = find_section(module, ".text");
        start_ = const_cast<BYTE*>(image(module)) + text->VirtualAddress;
        size_ = text->Misc.VirtualSize;
        current_ = this;
        handler_ = AddVectoredExceptionHandler(1, on_exception);
        arm();
    }
    ~CodeTrace() {
        DWORD old = 0;
        VirtualProtect(start_, size_, PAGE_EXECUTE_READ, &old);
        RemoveVectoredExceptionHandler(handler_);
        current_ = nullptr;
    }

    // Set by the traced thread itself, so that each instruction is seen with
    // what the thread was doing: 0 starting, 1 running its own code, 2 after.
    std::atomic<int> phase{0};
    std::vector<std::pair<int, const void*>> executed;

private:
    void arm() {
        DWORD old = 0;
        VirtualProtect(start_, size_, PAGE_EXECUTE_READ | PAGE_GUARD, &old);
    }

    static LONG CALLBACK on_exception(EXCEPTION_POINTERS* e) {
        CodeTrace* self = current_;
        const EXCEPTION_RECORD* r = e->ExceptionRecord;
        if (self == nullptr) return EXCEPTION_CONTINUE_SEARCH;
        if (r->ExceptionCode == STATUS_GUARD_PAGE_VIOLATION && r->NumberParameters >= 2) {
            auto at = reinterpret_cast<BYTE*>(r->ExceptionInformation[1]);
            if (at < self->start_ || at >= self->start_ + self->size_) return EXCEPTION_CONTINUE_SEARCH;
            self->executed.emplace_back(self->phase.load(), r->ExceptionAddress);
            e->ContextRecord->EFlags |= 0x100;  // trap after the instruction
            return EXCEPTION_CONTINUE_EXECUTION;
        }
        if (r->ExceptionCode == EXCEPTION_SINGLE_STEP) {
            e->ContextRecord->EFlags &= ~0x100u;
            self->arm();
            return EXCEPTION_CONTINUE_EXECUTION;
        }
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline CodeTrace* current_ = nullptr;
    BYTE* start_ = nullptr;
    SIZE_T size_ = 0;
    PVOID handler_ = nullptr;
};

// The loader reads the callbacks from the read-only array (relocated there,
// for a module away from its base) and calls each when a thread starts and
// when it ends.
void expect_tls_callbacks_run(HMODULE module) {
    const PIMAGE_TLS_CALLBACK* array = qx::test::tls_callbacks(module);
    ASSERT_NE(array, nullptr);
    std::vector<const void*> callbacks;
    for (const PIMAGE_TLS_CALLBACK* c = array; *c != nullptr; ++c) {
        callbacks.push_back(reinterpret_cast<const void*>(*c));
        const IMAGE_SECTION_HEADER* s =
            qx::test::section_of(module, static_cast<DWORD>(reinterpret_cast<const BYTE*>(*c) - image(module)));
        ASSERT_NE(s, nullptr) << "a callback outside the module";
        EXPECT_EQ(qx::test::section_name(*s), ".text");
    }
    ASSERT_EQ(callbacks.size(), 2u) << "the runtime's two: thread-local constructors and destructors";

    std::set<std::pair<int, const void*>> executed;
    {
        CodeTrace trace(module);
        HANDLE thread = CreateThread(
            nullptr, 0,
            [](void* phase) -> DWORD {
                static_cast<std::atomic<int>*>(phase)->store(1);
                static_cast<std::atomic<int>*>(phase)->store(2);
                return 0;
            },
            &trace.phase, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        executed.insert(trace.executed.begin(), trace.executed.end());
    }
    for (const void* callback : callbacks) {
        EXPECT_TRUE(executed.count({0, callback})) << "callback " << callback << " not run when the thread started";
        EXPECT_TRUE(executed.count({2, callback})) << "callback " << callback << " not run when the thread ended";
    }
}

TEST(ImageProtection, LoaderBindsTheImportsAndRunsTheTlsCallbacks) {
    expect_imports_bound(library());
    EXPECT_EQ(qx::test::resolve<QX_PFN_GetLanguage>("GetLanguage")(), QXLANG_LANG_ENGLISH);  // through LoadStringW
    expect_tls_callbacks_run(library());
}

TEST(ImageProtection, RelocatedTheSameHolds) {
    HMODULE copy = LoadLibraryW(copy_of_library(L"QXLANG-relocated.dll").c_str());
    ASSERT_NE(copy, nullptr) << "error " << GetLastError();
    ASSERT_NE(copy, library()) << "two modules of one base address: the copy is away from it";
    for (const char* name : kSealed) {
        SCOPED_TRACE(name);
        const IMAGE_SECTION_HEADER* s = find_section(copy, name);
        ASSERT_NE(s, nullptr);
        expect_mapped_read_only(copy, *s);
    }
    expect_imports_bound(copy);
    expect_tls_callbacks_run(copy);
    EXPECT_TRUE(FreeLibrary(copy));
}

// Exit code of the writer program run on `place` with `action`.
DWORD run_writer(const wchar_t* place, const wchar_t* action) {
    std::wstring command =
        L"\"" + qx::test::beside_program(L"dll_image_writer.exe") + L"\" " + place + L" " + action;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "cannot start the writer (error " << GetLastError() << ")";
        return ~0u;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = ~0u;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

TEST(ImageProtection, StoresFaultFirstChance) {
    constexpr DWORD kFault = EXCEPTION_ACCESS_VIOLATION;
    constexpr DWORD kLanded = 1;
    struct Case {
        const wchar_t* place;
        DWORD unhandled;  // what the store ends with when no handler of the process takes the fault
    };
    const Case cases[] = {
        // The platform's unhandled-exception filter makes the resource pages
        // writable and resumes the store, for programs that write into their
        // resources; it does so for the resource section alone.
        {L"resource", kLanded},
        {L"import", kFault},
        {L"tls", kFault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place);
        EXPECT_EQ(run_writer(c.place, L"read"), 0u) << "the writer does not find the place";
        EXPECT_EQ(run_writer(c.place, L"write"), kFault);
        EXPECT_EQ(run_writer(c.place, L"unhandled"), c.unhandled);
    }
}

// A module loaded with DONT_RESOLVE_DLL_REFERENCES is mapped but never
// initialised: the entry handler does not run, so the guard keeps its
// initial value, and the imports stay unbound. The lookups, which call
// nothing, answer all the same.
TEST(StackGuard, SetOnlyWhenTheLoaderInitialisesTheLibrary) {
    auto holds_initial_guard = [](HMODULE module) {
        const IMAGE_SECTION_HEADER* data = find_section(module, ".data");
        auto words = reinterpret_cast<const std::uintptr_t*>(image(module) + data->VirtualAddress);
        for (std::size_t i = 0; i < data->Misc.VirtualSize / sizeof *words; ++i) {
            if (words[i] == qx::kInitialStackGuard) return true;
        }
        return false;
    };
    EXPECT_FALSE(holds_initial_guard(library()));

    HMODULE unresolved =
        LoadLibraryExW(copy_of_library(L"QXLANG-unresolved.dll").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(unresolved, nullptr) << "error " << GetLastError();
    EXPECT_TRUE(holds_initial_guard(unresolved));
    const ULONGLONG* slot = qx::test::import_slot(unresolved, "USER32.dll", "LoadStringW");
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(*slot, reinterpret_cast<ULONGLONG>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "LoadStringW")))
        << "GetLanguage would find LoadStringW";
    auto get_dlg_resource = qx::test::resolve<QX_PFN_GetDlgResource>(unresolved, "GetDlgResource");
    ASSERT_NE(get_dlg_resource, nullptr);
    EXPECT_EQ(get_dlg_resource(0, 0, L"*QX_LAYOUT", L""), 5012);
    EXPECT_TRUE(FreeLibrary(unresolved));
}

}  // namespace
