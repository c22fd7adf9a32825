# Italian (Italy), started by `make new-edition EDITION=it-IT`. A draft until
# its catalogue, it_IT.po, translates every message.
set(QX_EDITION_PRODUCT FALSE)
set(QX_EDITION_CATALOGUE it_IT.po)
set(QX_EDITION_LANGID 0x0410)
# The version block is Unicode in every edition.
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 8)
# GetLanguage knows "Italian": the edition answers 3.
set(QX_EDITION_LANGUAGE_NAME "Italian")
set(QX_EDITION_LOCALE it_IT.UTF-8)
set(QX_EDITION_HTML_LANG it-IT)
# The platform's buttons in Italian; the catalogue translates the dialogs' OK,
# Cancel and Close buttons with the same words.
set(QX_EDITION_OK "OK")
set(QX_EDITION_CANCEL "Annulla")
set(QX_EDITION_CLOSE "Chiudi")
set(QX_EDITION_APPLY "&Applica")
