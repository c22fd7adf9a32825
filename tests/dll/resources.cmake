# The resource set of the real DLL: inventory, dialog templates, the colour
# chooser, string tables and version block.
qxlang_dll_test(dll_resources
  resources/resource_set.cpp
  resources/template_names.cpp
  resources/composed_views.cpp
  resources/inventory_test.cpp
  resources/panel_placement_test.cpp
  resources/composed_view_test.cpp
  resources/dialog_layout_test.cpp
  resources/dialog_create_test.cpp
  resources/color_chooser_test.cpp
  resources/string_table_test.cpp
  resources/version_test.cpp
  resources/text_fit_test.cpp)
# The composed pages are worked out from the keys of the dialog tables (the
# portable core) and the library's answers.
target_link_libraries(dll_resources PRIVATE qxlang_core qxlang_dialog_template qxlang_page_composition comctl32 comdlg32 version)
# The texts are measured in the font the gallery shows: the program runs in
# the Chinese locale, as tools/preview runs the host, after the same setup of
# the prefix (the Chinese dialog faces replaced with WenQuanYi Micro Hei).
add_test(NAME wine_chinese_fonts COMMAND ${PROJECT_SOURCE_DIR}/tools/preview --setup)
set_tests_properties(wine_chinese_fonts PROPERTIES FIXTURES_SETUP wine_chinese_fonts)
set_tests_properties(dll_resources PROPERTIES FIXTURES_REQUIRED wine_chinese_fonts
  ENVIRONMENT "LANG=zh_CN.UTF-8;LC_ALL=zh_CN.UTF-8")

# The manifest, in a program that links no common controls of its own.
qxlang_dll_test(dll_manifest resources/manifest_test.cpp resources/resource_set.cpp)
target_link_libraries(dll_manifest PRIVATE qxlang_dialog_template)

# The same resource tests of the English edition, in an English locale; the
# pseudo-locale's texts are measured and their overflows listed, not failed.
add_test(NAME dll_resources_en-US COMMAND dll_resources)
set_tests_properties(dll_resources_en-US PROPERTIES ENVIRONMENT "QXLANG_TEST_EDITION=en-US;LANG=C.UTF-8;LC_ALL=C.UTF-8")
add_test(NAME dll_resources_qps-ploc_overflows COMMAND dll_resources --gtest_filter=*EveryTextFitsItsControl*)
set_tests_properties(dll_resources_qps-ploc_overflows PROPERTIES
  ENVIRONMENT "QXLANG_TEST_EDITION=qps-ploc;LANG=C.UTF-8;LC_ALL=C.UTF-8")
add_dependencies(dll_resources editions)

# (host.cmake, read before this file, defines the gallery tests.)
# Wine keeps the font substitutes of the code page a program last started in
# in the prefix: the programs that run in a locale of their own (the Chinese
# one, or English for the other editions) take turns, so that each measures
# and pictures its texts in the font its edition's users see.
set_tests_properties(host_preview host_gallery_reproducible host_preview_qps-ploc
                     dll_resources dll_resources_en-US dll_resources_qps-ploc_overflows
                     PROPERTIES RESOURCE_LOCK wine_prefix_locale)
