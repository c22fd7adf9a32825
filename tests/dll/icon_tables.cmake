# GetIconResourceTable and the icon rule tables it hands out.
qxlang_dll_test(dll_icon_tables icon_tables_test.cpp)
