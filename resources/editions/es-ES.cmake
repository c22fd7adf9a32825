# Spanish (Spain), started by `make new-edition EDITION=es-ES`. A draft until
# its catalogue, es_ES.po, translates every message.
set(QX_EDITION_PRODUCT FALSE)
set(QX_EDITION_CATALOGUE es_ES.po)
# 0x0C0A, the modern sort; 0x040A is the traditional one.
set(QX_EDITION_LANGID 0x0C0A)
# The version block is Unicode in every edition.
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 8)
# GetLanguage knows "Spanish": the edition answers 4.
set(QX_EDITION_LANGUAGE_NAME "Spanish")
set(QX_EDITION_LOCALE es_ES.UTF-8)
set(QX_EDITION_HTML_LANG es-ES)
# The platform's buttons in Spanish; the catalogue translates the dialogs' OK,
# Cancel and Close buttons with the same words.
set(QX_EDITION_OK "Aceptar")
set(QX_EDITION_CANCEL "Cancelar")
set(QX_EDITION_CLOSE "Cerrar")
set(QX_EDITION_APPLY "&Aplicar")
