// The manifest through the activation-context API with which the loader
// applies it to the library. This program loads no common controls of its own,
// so the version that the manifest binds is the one that loads.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

#include "loaded_library.h"
#include "resource_set.h"

namespace qx::test {
namespace {

TEST(Manifest, IsASideBySideManifestForCommonControlsSix) {
    auto bytes = resource_bytes(library(), RT_MANIFEST, ResourceName(2), kManifestLanguage);
    ASSERT_FALSE(bytes.empty());
    std::string xml(bytes.begin(), bytes.end());
    EXPECT_NE(xml.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(xml.find("version=\"6.0.0.0\""), std::string::npos);

    // The loader's own parser accepts it ...
    std::wstring path = beside_program(L"QXLANG.dll");
    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = path.c_str();
    context.hModule = library();
    context.lpResourceName = MAKEINTRESOURCEW(2);
    HANDLE activation = CreateActCtxW(&context);
    ASSERT_NE(activation, INVALID_HANDLE_VALUE) << "error " << GetLastError();

    // ... and, active, it binds the side-by-side common controls of version 6
    // in place of the system's own copy.
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(ActivateActCtx(activation, &cookie));
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    wchar_t where[MAX_PATH] = {};
    GetModuleFileNameW(controls, where, MAX_PATH);
    std::wstring path_found = where;
    for (auto& c : path_found) c = static_cast<wchar_t>(towlower(c));
    EXPECT_NE(path_found.find(L"\\winsxs\\"), std::wstring::npos) << "system copy loaded";
    EXPECT_NE(path_found.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."),
              std::wstring::npos);
    FreeLibrary(controls);
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(activation);
}

}  // namespace
}  // namespace qx::test
