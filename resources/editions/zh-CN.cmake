# Simplified Chinese, the product: QXLANG.dll of `make`.
set(QX_EDITION_CATALOGUE zh_CN.po)
set(QX_EDITION_LANGID 0x0804)
set(QX_EDITION_LANGUAGE_STATEMENT "0x04, 0x02")
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_VERSION_BLOCK 080404B0)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 9)
# GetLanguage compares string 1 with the five names it knows; this is none of
# them, so the edition answers 1.
set(QX_EDITION_LANGUAGE_NAME "Chinese (Simplified)")
