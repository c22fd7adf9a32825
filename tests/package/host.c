/* Calls the library through its import library: exit status 0 when the
   answers are those of the zh-CN edition's tables. */
#include <stdio.h>
#include <windows.h>

#include "qxlang.h"

int main(void) {
    const WORD layout = GetDlgResource(0, 0, L"*QX_LAYOUT", L"");
    const WORD language = GetLanguage();
    printf("layout template %u, language %u\n", (unsigned)layout, (unsigned)language);
    return layout == 5012 && language == 1 ? 0 : 1;
}
