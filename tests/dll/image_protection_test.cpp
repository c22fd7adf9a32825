// How the loader maps QXLANG.dll: the resource section read-only, and a
// write into a resource faults instead of changing what every later reader
// of the resource gets.
#include <gtest/gtest.h>

#include <string>

#include "loaded_library.h"
#include "pe_image.h"

namespace {

using qx::test::library;

TEST(ImageProtection, ResourceSectionIsReadOnlyInTheMappedHeaders) {
    int found = 0;
    for (const IMAGE_SECTION_HEADER& s : qx::test::sections(library())) {
        if (qx::test::section_name(s) != ".rsrc") continue;
        ++found;
        EXPECT_TRUE(s.Characteristics & IMAGE_SCN_MEM_READ);
        EXPECT_FALSE(s.Characteristics & IMAGE_SCN_MEM_WRITE);
        EXPECT_FALSE(s.Characteristics & IMAGE_SCN_MEM_EXECUTE);
    }
    EXPECT_EQ(found, 1);

    HRSRC dialog = FindResourceW(library(), MAKEINTRESOURCEW(5012), RT_DIALOG);
    ASSERT_NE(dialog, nullptr);
    const void* data = LockResource(LoadResource(library(), dialog));
    MEMORY_BASIC_INFORMATION page{};
    ASSERT_NE(VirtualQuery(data, &page, sizeof page), 0u);
    EXPECT_EQ(page.Protect, static_cast<DWORD>(PAGE_READONLY));
}

// Exit code of the writer program run with `mode`.
DWORD run_writer(const wchar_t* mode) {
    std::wstring command = L"\"" + qx::test::beside_program(L"dll_resource_writer.exe") + L"\" " + mode;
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

TEST(ImageProtection, WritingIntoAResourceFaults) {
    EXPECT_EQ(run_writer(L"read"), 0u) << "the writer cannot reach the resource at all";
    EXPECT_EQ(run_writer(L"write"), static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
}

}  // namespace
