# GetIconResourceTable and the icon rule tables it hands out.
qxlang_dll_test(dll_icon_tables icon_tables_test.cpp)
# The row counts of the tables, from the core's header.
target_include_directories(dll_icon_tables PRIVATE ${PROJECT_SOURCE_DIR}/tables)
