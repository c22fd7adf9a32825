# The edition's icons, cursors and bitmaps, loaded from the real DLL.
qxlang_dll_test(dll_picture_icons picture_icons_test.cpp)
qxlang_dll_test(dll_picture_cursors picture_cursors_test.cpp)
qxlang_dll_test(dll_picture_bitmaps picture_bitmaps_test.cpp)
# Both hold their pictures apart except for the pairs that the art source
# lists as alike on purpose (same_pictures.h, written by the generator).
foreach(program dll_picture_icons dll_picture_bitmaps)
  target_include_directories(${program} PRIVATE ${QXLANG_ART_DIR})
  add_dependencies(${program} qxlang_art)
endforeach()
# Both hold the resources to the identifiers that the art numbered
# (picture_ids.h, written from the art's tables).
foreach(program dll_picture_icons dll_picture_cursors)
  target_link_libraries(${program} PRIVATE qxlang_picture_ids)
endforeach()

# docs/icons.md is written from the table that draws the icons; it must not
# fall behind it.
add_test(NAME picture_catalogue_current
  COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/art/generate.py --check-docs ${PROJECT_SOURCE_DIR}/docs/icons.md)
