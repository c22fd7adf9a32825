// Which edition of the library a test program examines: the product unless
// the environment variable QXLANG_TEST_EDITION names another. The facts of
// every edition come from its definition (resources/editions/<tag>.cmake),
// which the build writes into the table behind editions(); CTest runs the
// resource tests once for each edition, in the edition's locale.
#pragma once

#include <windows.h>

#include <span>

namespace qx::test {

struct EditionUnderTest {
    const char* name;              // its tag, "zh-CN"
    const wchar_t* library;        // its QXLANG.dll, beside the test program
    LANGID language;
    WORD code_page;                // of its version block
    const wchar_t* font;           // the dialog font's face
    int font_size;                 // and size, in points
    const wchar_t* language_name;  // string 1
    const wchar_t* ok;             // the words of its dialogs' IDOK, IDCANCEL and an
    const wchar_t* cancel;         // information dialog's close button
    const wchar_t* close;
    const wchar_t* apply;          // the property sheet's Apply button, access key and all
    const char* html_language;     // the language tag of its gallery page
    bool product;                  // QXLANG.dll of `make`

    bool chinese() const { return PRIMARYLANGID(language) == LANG_CHINESE; }  // its texts are Chinese
};

// Every edition that resources/editions/ defines.
std::span<const EditionUnderTest> editions();

// The edition under test. A QXLANG_TEST_EDITION that names no edition ends
// the program at its start, naming the editions there are.
const EditionUnderTest& edition();

// The language of the edition's resources (0x0804 for the product).
inline const LANGID kEditionLanguage = edition().language;

}  // namespace qx::test
