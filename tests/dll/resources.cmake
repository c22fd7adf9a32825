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
  resources/version_test.cpp)
# The composed pages are worked out from the keys of the dialog tables (the
# portable core) and the library's answers.
target_link_libraries(dll_resources PRIVATE qxlang_core qxlang_dialog_template comctl32 comdlg32 version)

# The manifest, in a program that links no common controls of its own.
qxlang_dll_test(dll_manifest resources/manifest_test.cpp resources/resource_set.cpp)
target_link_libraries(dll_manifest PRIVATE qxlang_dialog_template)
