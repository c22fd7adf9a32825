# The pseudo-locale: the English texts made longer, accented and bracketed
# (tools/rc-catalog localize --pseudo), so that a text that does not fit its
# control, or one that never came from a catalogue, shows at once.
set(QX_EDITION_PRODUCT FALSE)
set(QX_EDITION_CATALOGUE PSEUDO)
set(QX_EDITION_LANGID 0x0501)
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 8)
set(QX_EDITION_LANGUAGE_NAME "[Éñĝĺîšĥ !!!!]")
# The platform has no pseudo-locale of its own: the programs run in English,
# and the property sheet's buttons are the English ones.
set(QX_EDITION_LOCALE C.UTF-8)
set(QX_EDITION_HTML_LANG qps-ploc)
# The dialogs' buttons, as rc-catalog makes them of OK, Cancel and Close.
set(QX_EDITION_OK "[ÖK !]")
set(QX_EDITION_CANCEL "[Çàñçéĺ !!!]")
set(QX_EDITION_CLOSE "[Çĺöšé !!]")
set(QX_EDITION_APPLY "&Apply")
