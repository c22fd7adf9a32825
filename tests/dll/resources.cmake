# The resource set of the real DLL: inventory, dialog templates, the colour
# chooser, string tables and version block, of one edition (below).
qxlang_dll_program(dll_resources
  resources/resource_set.cpp
  resources/edition_report.cpp
  resources/template_names.cpp
  resources/composed_views.cpp
  resources/inventory_test.cpp
  resources/panel_placement_test.cpp
  resources/keyword_panel_geometry_test.cpp
  resources/composed_view_test.cpp
  resources/dialog_layout_test.cpp
  resources/dialog_create_test.cpp
  resources/repeated_layout_test.cpp
  resources/color_chooser_test.cpp
  resources/string_table_test.cpp
  resources/version_test.cpp
  resources/text_fit_test.cpp
  resources/tab_row_test.cpp)
# The composed pages are worked out from the keys of the dialog tables (the
# portable core) and the library's answers.
target_link_libraries(dll_resources PRIVATE qxlang_core qxlang_dialog_template qxlang_page_composition comctl32 comdlg32 version)
# The prefix is set up as tools/preview sets it up for the gallery (the
# Chinese dialog faces replaced with WenQuanYi Micro Hei), so that the texts
# are measured in the font the gallery shows them in.
add_test(NAME wine_chinese_fonts COMMAND ${PROJECT_SOURCE_DIR}/tools/preview --setup)
# The previews write the same keys of the prefix: the setup takes its turn with them.
set_tests_properties(wine_chinese_fonts PROPERTIES FIXTURES_SETUP wine_chinese_fonts
  RESOURCE_LOCK wine_prefix_locale)

# The manifest, in a program that links no common controls of its own.
qxlang_dll_test(dll_manifest resources/manifest_test.cpp resources/resource_set.cpp)
target_link_libraries(dll_manifest PRIVATE qxlang_dialog_template)

# The resource tests run once for each edition, in the locale its
# definition names, as tools/preview runs the host for its gallery: they are
# the edition's checks of text fit, access keys per composed view and
# placement (qxlang_edition_check, cmake/editions.cmake), which name each fault
# by its catalogue entry; an overflow fails the pseudo-locale's check as it
# fails any other edition's. Wine keeps the font substitutes of the code page a
# program last started in in the prefix: the programs that run in a locale of their own
# take turns (with the previews of tests/host/), so that each measures and
# pictures its texts in the font its edition's users see. The library of an
# edition other than the product is built by the fixture edition_library_TAG,
# not by the default build.
foreach(edition IN LISTS QXLANG_EDITIONS)
  qxlang_edition_facts(${edition})
  qxlang_edition_library_fixture(${edition})
  qxlang_edition_check(${edition} dll_resources_${edition} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:dll_resources>)
  set_tests_properties(dll_resources_${edition} PROPERTIES
    ENVIRONMENT "QXLANG_TEST_EDITION=${edition};LANG=${QX_EDITION_LOCALE};LC_ALL=${QX_EDITION_LOCALE}"
    FIXTURES_REQUIRED "wine_chinese_fonts;edition_library_${edition}" RESOURCE_LOCK wine_prefix_locale)
endforeach()

# A Chinese Windows gives the dialogs SimSun, whose advances differ from
# WenQuanYi's: 6 px for a half-width character and 12 px for a full-width one
# at the dialogs' 9 points. The Chinese editions' texts are measured a second
# time in Noto Sans Mono CJK SC (Debian's fonts-noto-cjk), which has exactly
# these advances; the run checks them on every character it measures. It
# sets the face up, measures and puts the gallery's face back inside the lock.
foreach(edition IN LISTS QXLANG_EDITIONS)
  qxlang_edition_facts(${edition})
  math(EXPR primary "${QX_EDITION_LANGID} & 0x3FF")
  if(NOT primary EQUAL 4)
    continue()
  endif()
  add_test(NAME dll_resources_${edition}_simsun_widths
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/with-chinese-face "Noto Sans Mono CJK SC"
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:dll_resources>
            --gtest_filter=Edition/TemplateTextTest.*)
  set_tests_properties(dll_resources_${edition}_simsun_widths PROPERTIES
    ENVIRONMENT "QXLANG_TEST_EDITION=${edition};LANG=${QX_EDITION_LOCALE};LC_ALL=${QX_EDITION_LOCALE};QXLANG_CHINESE_FACE=Noto Sans Mono CJK SC;QXLANG_CHINESE_ADVANCES=6 12"
    FIXTURES_REQUIRED wine_chinese_fonts RESOURCE_LOCK wine_prefix_locale)
endforeach()
