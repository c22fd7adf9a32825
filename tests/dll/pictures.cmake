# The edition's icons, cursors and bitmaps, loaded from the real DLL.
qxlang_dll_test(dll_picture_icons picture_icons_test.cpp)
qxlang_dll_test(dll_picture_cursors picture_cursors_test.cpp)
qxlang_dll_test(dll_picture_bitmaps picture_bitmaps_test.cpp)

# docs/icons.md is written from the table that draws the icons; it must not
# fall behind it.
add_test(NAME picture_catalogue_current
  COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/art/generate.py --check-docs ${PROJECT_SOURCE_DIR}/docs/icons.md)
