// The version block through the version API.
#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "resource.h"
#include "resource_set.h"

namespace qx::test {
namespace {

// Reads the file on disk, not the loaded module. The API copies the block into a buffer, and
// VerQueryValueW hands out pointers into that buffer, so block must outlive fixed, translation and
// name.
TEST(VersionBlock, ReadsBackThroughTheVersionApi) {
    std::wstring path = beside_program(edition().library);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    // An ASSERT, because the queries below would otherwise parse a zero-filled buffer.
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    struct Translation {
        WORD language, code_page;
    }* translation = nullptr;
    // The value is an array of language and code page pairs, of which the first is compared. The
    // length counts bytes, so it must cover at least one pair of 4 bytes.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_GE(length, sizeof *translation);
    EXPECT_EQ(translation->language, kEditionLanguage);
    EXPECT_EQ(translation->code_page, edition().code_page);

    wchar_t* name = nullptr;
    wchar_t query[64];
    // A string table is keyed by its pair as eight hex digits: language 0x0409 with code page 1200
    // gives 040904B0.
    swprintf(query, 64, L"\\StringFileInfo\\%04X%04X\\OriginalFilename", kEditionLanguage, edition().code_page);
    ASSERT_TRUE(VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&name), &length)) << "no block for the edition's language";
    EXPECT_STREQ(name, L"QXLANG.dll");
}

// The manifest and the About page state the version block's file version, as
// one number: a version typed into one of them would drift from the others.
TEST(VersionBlock, ManifestAndAboutPageStateTheFileVersion) {
    std::wstring path = beside_program(edition().library);
    DWORD handle = 0;
    // A file with no version block gives size 0 and so an empty vector, which stops the test on
    // the next line.
    std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), &handle));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    char version[64];
    // Each DWORD packs two 16-bit parts, high word first: 0x00010002 and 0x00030004 give 1.2.3.4.
    // The string, manifest and dialog checks below all compare with this text.
    snprintf(version, sizeof version, "%u.%u.%u.%u", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
             HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

    wchar_t* text = nullptr;
    wchar_t query[64];
    swprintf(query, 64, L"\\StringFileInfo\\%04X04B0\\FileVersion", kEditionLanguage);
    ASSERT_TRUE(VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(narrow(text), version);

    auto manifest = resource_bytes(library(), RT_MANIFEST, ResourceName(2), kManifestLanguage);
    const std::string xml(manifest.begin(), manifest.end());
    // Name and version are matched as one run of text, so the version of another element in the
    // manifest cannot satisfy the check.
    EXPECT_NE(xml.find("name=\"Qixing.PrinterDriver.QXLANG\" version=\"" + std::string(version) + "\""),
              std::string::npos)
        << xml;

    const DialogTemplate about = load_dialog(library(), ResourceName(IDD_PAGE_ABOUT));
    int found = 0;
    for (const DialogItem& item : about.items) {
        if (item.id != IDC_ABOUT_VERSION) continue;
        ++found;
        EXPECT_NE(narrow(item.title.text).find(version), std::string::npos) << narrow(item.title.text);
    }
    // Without the count, a dialog that lost the control would pass, since the loop would check
    // nothing.
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace qx::test
