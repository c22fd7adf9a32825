// Which edition of the library a test program examines: the product
// (QXLANG.dll beside the program, Simplified Chinese) unless the environment
// variable QXLANG_TEST_EDITION names another one, which lies at
// editions/<name>/QXLANG.dll. CTest runs the resource tests once per edition.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace qx::test {

struct EditionUnderTest {
    const char* name;
    const wchar_t* library;  // beside the test program
    LANGID language;
    bool chinese;            // its texts are Chinese (else English or pseudo-English)
    const wchar_t* ok;       // the texts of IDOK, IDCANCEL and an information dialog's close button
    const wchar_t* cancel;
    const wchar_t* close;
    bool texts_report_only;  // overflowing texts are listed, not failed (the pseudo-locale)
    const wchar_t* language_name;  // string 1
    int font_size;                 // of the dialog font, in points
};

inline const EditionUnderTest& edition() {
    static const EditionUnderTest editions[] = {
        {"zh-CN", L"QXLANG.dll", 0x0804, true, L"\x786E\x5B9A", L"\x53D6\x6D88", L"\x5173\x95ED", false,  // 确定 取消 关闭
         L"Chinese (Simplified)", 9},
        {"en-US", L"editions\\en-US\\QXLANG.dll", 0x0409, false, L"OK", L"Cancel", L"Close", false, L"English", 8},
        {"qps-ploc", L"editions\\qps-ploc\\QXLANG.dll", 0x0501, false, nullptr, nullptr, nullptr, true,
         L"[\x00C9\x00F1\x011D\x013A\x00EE\x0161\x0125 !!!]", 8},  // [Éñĝĺîšĥ !!!]
    };
    static const EditionUnderTest& chosen = [] () -> const EditionUnderTest& {
        const char* name = std::getenv("QXLANG_TEST_EDITION");
        for (const EditionUnderTest& e : editions) {
            if (name == nullptr || std::strcmp(name, e.name) == 0) return e;
        }
        return editions[0];
    }();
    return chosen;
}

}  // namespace qx::test
