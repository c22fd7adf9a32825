# The pseudo-locale: the English texts made longer, accented and bracketed
# (tools/rc-catalog localize --pseudo), so that a text that does not fit its
# control, or one that never came from a catalogue, shows at once.
set(QX_EDITION_CATALOGUE PSEUDO)
set(QX_EDITION_LANGID 0x0501)
set(QX_EDITION_LANGUAGE_STATEMENT "0x101, 0x01")
set(QX_EDITION_CODEPAGE 1200)
set(QX_EDITION_VERSION_BLOCK 050104B0)
set(QX_EDITION_FONT "MS Shell Dlg")
set(QX_EDITION_FONT_SIZE 8)
set(QX_EDITION_LANGUAGE_NAME "[Éñĝĺîšĥ !!!]")
