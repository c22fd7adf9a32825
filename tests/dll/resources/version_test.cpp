// The version block through the version API.
#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <vector>

#include "loaded_library.h"
#include "resource_set.h"

namespace qx::test {
namespace {

TEST(VersionBlock, ReadsBackThroughTheVersionApi) {
    std::wstring path = beside_program(edition().library);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    struct Translation {
        WORD language, code_page;
    }* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_GE(length, sizeof *translation);
    EXPECT_EQ(translation->language, kEditionLanguage);
    EXPECT_EQ(translation->code_page, edition().code_page);

    wchar_t* name = nullptr;
    wchar_t query[64];
    swprintf(query, 64, L"\\StringFileInfo\\%04X%04X\\OriginalFilename", kEditionLanguage, edition().code_page);
    ASSERT_TRUE(VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&name), &length)) << "no block for the edition's language";
    EXPECT_STREQ(name, L"QXLANG.dll");
}

}  // namespace
}  // namespace qx::test
