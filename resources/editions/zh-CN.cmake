# Simplified Chinese, the product: QXLANG.dll of `make`.
set(QX_EDITION_PRODUCT TRUE)
set(QX_EDITION_CATALOGUE zh_CN.po)
set(QX_EDITION_LANGID 0x0804)
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 9)
# GetLanguage compares string 1 with the five names it knows; this is none of
# them, so the edition answers 1.
set(QX_EDITION_LANGUAGE_NAME "Chinese (Simplified)")
# Its users' locale: there the property sheet takes Chinese Windows' sheet
# font, whose size matches that of the pages, and speaks Chinese.
set(QX_EDITION_LOCALE zh_CN.UTF-8)
set(QX_EDITION_HTML_LANG zh-CN)
# A Chinese sheet's 确定 and 取消 have no access key; 应用 has the English one.
set(QX_EDITION_OK "确定")
set(QX_EDITION_CANCEL "取消")
set(QX_EDITION_CLOSE "关闭")
set(QX_EDITION_APPLY "应用(&A)")
