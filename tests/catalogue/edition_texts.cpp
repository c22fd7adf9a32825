// Prints every text of the edition under test (QXLANG_TEST_EDITION) as a host
// meets it, and the fonts its dialogs are drawn in, for the check of the
// texts' characters against those fonts (check-font-coverage.py):
//
//   named <the face that the platform names for a face the templates ask for>
//   drawn <the face the dialog manager gave the controls>\t<its 'cmap' table, hex>
//   text <where>\t<the text, UTF-8>
//
// The named face is the templates' face after the platform's font
// substitutes ("MS Shell Dlg" is Tahoma, the dialog font of Windows and of
// Wine). The drawn font is the one Wine actually gave the controls, which
// differs where Wine does not find the named one or falls back to another
// after running in another locale: its character map comes from the font
// itself (GetFontData), whatever file it is.
//
// The library is loaded as the host loads it; its dialog templates come
// through the platform's resource enumeration (and one of each face is
// created hidden), its strings through LoadString and its version block
// through VerQueryValue. Its readers write the output into a file: Wine's
// desktop process, which the first window starts, would hold a pipe open
// long after the program ends.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <set>
#include <string>

#include "dialog_template.h"
#include "edition_under_test.h"
#include "loaded_library.h"
#include "module_resources.h"
#include "test_text.h"

namespace {

using qx::test::narrow;

void print_text(const std::string& where, std::wstring_view text) {
    if (text.empty()) return;
    std::printf("text %s\t%s\n", where.c_str(), narrow(text).c_str());
}

INT_PTR CALLBACK quiet_dialog(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// The font that the dialog manager gave the controls of a template, created
// hidden as the host creates it: its face and its character map (the font's
// own 'cmap' table, whatever file it comes from). Empty when it does not
// create.
struct DrawnFont {
    std::wstring face;
    std::string cmap;
};
DrawnFont font_of(HWND parent, const qx::res::Resource& resource, const qx::dlg::DialogTemplate& tmpl) {
    auto data = reinterpret_cast<LPCDLGTEMPLATEW>(resource.bytes.data());
    HWND dialog = CreateDialogIndirectParamW(qx::test::library(), data, tmpl.is_child() ? parent : nullptr,
                                             quiet_dialog, 0);
    if (dialog == nullptr) return {};
    auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    DrawnFont drawn;
    wchar_t face[LF_FACESIZE] = L"";
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    GetTextFaceW(dc, LF_FACESIZE, face);
    drawn.face = face;
    constexpr DWORD kCmap = 'c' | 'm' << 8 | 'a' << 16 | 'p' << 24;  // the tag as the file holds it
    DWORD size = GetFontData(dc, kCmap, 0, nullptr, 0);
    if (size != GDI_ERROR) {
        drawn.cmap.resize(size);
        GetFontData(dc, kCmap, 0, drawn.cmap.data(), size);
    }
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    DestroyWindow(dialog);
    return drawn;
}

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The face the platform puts in place of `face` (FontSubstitutes), or `face`.
std::wstring substitute_of(const std::wstring& face) {
    wchar_t value[LF_FACESIZE];
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes",
                     face.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS)
        return value;
    return face;
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HWND parent = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    HMODULE module = qx::test::library();
    std::set<std::wstring> requested;
    int templates = 0, strings = 0;
    for (const qx::res::Resource& resource : qx::res::enumerate_resources(module)) {
        const std::string name = narrow(resource.name.display());
        if (resource.type == qx::res::ResourceName(qx::res::wide_type(RT_DIALOG))) {
            qx::dlg::DialogTemplate tmpl;
            if (!qx::dlg::parse_dialog_template(resource.bytes.data(), resource.bytes.size(), tmpl)) {
                std::fprintf(stderr, "dialog %s does not parse\n", name.c_str());
                return 1;
            }
            ++templates;
            print_text("dialog " + name + " caption", tmpl.caption);
            for (size_t i = 0; i < tmpl.items.size(); ++i) {
                const auto& item = tmpl.items[i];
                if (item.title.is_ordinal) continue;
                print_text("dialog " + name + " item " + std::to_string(i + 1) + " (id " +
                               std::to_string(item.signed_id()) + ")",
                           item.title.text);
            }
            // One dialog for each face the templates ask for, created hidden.
            if (!tmpl.typeface.empty() && requested.insert(tmpl.typeface).second) {
                std::printf("named %s\n", narrow(substitute_of(tmpl.typeface)).c_str());
                DrawnFont drawn = font_of(parent, resource, tmpl);
                if (drawn.cmap.empty()) {
                    std::fprintf(stderr, "dialog %s: no character map of the font its controls get\n", name.c_str());
                    return 1;
                }
                std::printf("drawn %s\t%s\n", narrow(drawn.face).c_str(), hex(drawn.cmap).c_str());
            }
        } else if (resource.type == qx::res::ResourceName(qx::res::wide_type(RT_STRING))) {
            // Block n holds strings 16 (n - 1) to 16 n - 1.
            for (UINT id = (resource.name.number - 1u) * 16u; id < resource.name.number * 16u; ++id) {
                const wchar_t* text = nullptr;
                int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
                if (length <= 0) continue;
                ++strings;
                print_text("string " + std::to_string(id), std::wstring_view(text, length));
            }
        }
    }

    wchar_t path[MAX_PATH];
    GetModuleFileNameW(module, path, MAX_PATH);
    DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    std::string block(size, '\0');
    WORD* translation = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data()) ||
        !VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                        &length) ||
        length < 4) {
        std::fprintf(stderr, "the library has no version block with a translation\n");
        return 1;
    }
    for (const wchar_t* value : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                 L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        wchar_t query[96];
        swprintf(query, 96, L"\\StringFileInfo\\%04X%04X\\%ls", translation[0], translation[1], value);
        wchar_t* text = nullptr;
        UINT chars = 0;
        if (VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&text), &chars) && chars > 0)
            print_text("version " + narrow(std::wstring_view(value)), std::wstring_view(text, wcsnlen(text, chars)));
    }

    if (templates == 0 || strings == 0 || requested.empty()) {
        std::fprintf(stderr, "%d dialog templates, %d strings, %zu dialog faces: not a whole edition\n", templates,
                     strings, requested.size());
        return 1;
    }
    return 0;
}
