# German (Germany), started by `make new-edition EDITION=de-DE`. A draft until
# its catalogue, de_DE.po, translates every message.
set(QX_EDITION_PRODUCT FALSE)
set(QX_EDITION_CATALOGUE de_DE.po)
set(QX_EDITION_LANGID 0x0407)
# The version block is Unicode in every edition.
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 8)
# GetLanguage knows "German": the edition answers 5.
set(QX_EDITION_LANGUAGE_NAME "German")
set(QX_EDITION_LOCALE de_DE.UTF-8)
set(QX_EDITION_HTML_LANG de-DE)
# The platform's buttons in German; the catalogue translates the dialogs' OK,
# Cancel and Close buttons with the same words.
set(QX_EDITION_OK "OK")
set(QX_EDITION_CANCEL "Abbrechen")
set(QX_EDITION_CLOSE "Schließen")
set(QX_EDITION_APPLY "Ü&bernehmen")
