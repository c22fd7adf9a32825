# French (France), started by `make new-edition EDITION=fr-FR`. A draft until
# its catalogue, fr_FR.po, translates every message.
set(QX_EDITION_PRODUCT FALSE)
set(QX_EDITION_CATALOGUE fr_FR.po)
set(QX_EDITION_LANGID 0x040C)
# The version block is Unicode in every edition.
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 8)
# GetLanguage knows "French": the edition answers 2.
set(QX_EDITION_LANGUAGE_NAME "French")
set(QX_EDITION_LOCALE fr_FR.UTF-8)
set(QX_EDITION_HTML_LANG fr-FR)
# The platform's buttons in French; the catalogue translates the dialogs' OK,
# Cancel and Close buttons with the same words.
set(QX_EDITION_OK "OK")
set(QX_EDITION_CANCEL "Annuler")
set(QX_EDITION_CLOSE "Fermer")
set(QX_EDITION_APPLY "&Appliquer")
