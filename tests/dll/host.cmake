# The sample host, qxlang-host.exe, run under Wine the way a user runs it,
# against the QXLANG.dll beside it.

# host_case(NAME EXIT <status|nonzero> EXPECT <regex> [REJECT <regex>] ARGS <arguments>...)
function(host_case name)
  cmake_parse_arguments(PARSE_ARGV 1 case "" "EXIT;EXPECT;REJECT" "ARGS")
  set(checks -DEXIT=${case_EXIT} "-DEXPECT=${case_EXPECT}")
  if(DEFINED case_REJECT)
    list(APPEND checks "-DREJECT=${case_REJECT}")
  endif()
  add_test(NAME host_${name}
    COMMAND ${CMAKE_COMMAND} ${checks} -P ${PROJECT_SOURCE_DIR}/tests/host/expect.cmake --
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:qxlang-host> ${case_ARGS})
endfunction()

# Queries: the answers, one line each.
host_case(query_copies EXIT 0 EXPECT "^resource 352\nplacement 1514\nflags 0\n$"
  ARGS query dlg *QX_COPIES)
host_case(query_fonts_pcl EXIT 0 EXPECT "^resource 104\nplacement 0\nflags 8\n$"
  ARGS query dlg --pcl QXPPFonts)
host_case(query_postscript_alternate EXIT 0 EXPECT "^resource 5018\nplacement 0\nflags 8\n$"
  ARGS query dlg --alt QXPPPostscript)
host_case(query_postscript_pcl EXIT 0 EXPECT "^resource 0\nplacement 0\nflags 0\n$"
  ARGS query dlg --pcl --alt QXPPPostscript)
host_case(query_sub_page_option EXIT 0 EXPECT "^resource 111\n"
  ARGS query dlg *QXColorMode KVTintcraft)
host_case(query_sub_page_other_option EXIT 0 EXPECT "^resource 0\n"
  ARGS query dlg *QXColorMode KVLayout)
host_case(query_empty_key EXIT 0 EXPECT "^resource 134\n"
  ARGS query dlg {empty})
host_case(query_template_absent EXIT 0 EXPECT "^resource 5020 \\(the library has no such dialog template\\)\n"
  ARGS query dlg *QXMixedMediaType)
host_case(query_page_icon EXIT 0 EXPECT "^icon 429\n$" ARGS query page QXPPOrvakPrint)
host_case(query_page_without_icon EXIT 0 EXPECT "^icon 0\n$" ARGS query page QXPPAbout)
host_case(query_bidi_empty EXIT 0 EXPECT "^found 1\nfirst \"\"\nsecond \"\"\n$" ARGS query bidi {empty})
host_case(query_bidi_other EXIT 0 EXPECT "^found 0\n$" ARGS query bidi *QXOutputOrder)
host_case(query_language EXIT 0 EXPECT "^language 1\n$" ARGS query lang)

# Icons: the first row of each option whose conditions all hold.
host_case(icons_duplex_landscape EXIT 0
  EXPECT "^table IconRuleTable rows 472, of which 53 for \\*QXDuplex\n.*option \"Auto\" icon 461 row 60 when \\*QX_PAPER_ORIENTATION=Landscape\n.*default \"QXDuplexDEF\" icon 116 row 99\n$"
  ARGS icons *QXDuplex *QX_PAPER_ORIENTATION=Landscape)
host_case(icons_duplex_rotated EXIT 0
  EXPECT "option \"Top\" icon 463 row 81 when \\*QX_PAPER_ORIENTATION=RotatedLandscape\n"
  ARGS icons *QXDuplex *QX_PAPER_ORIENTATION=RotatedLandscape)
# Every row of "Auto" has a condition: with none holding, no icon.
host_case(icons_only_conditional_rows EXIT 0
  EXPECT "option \"Auto\" no icon\n.*default \"QXDuplexDEF\" icon 116 row 99\n$"
  ARGS icons *QXDuplex)
# A condition of two pairs holds only when both are set.
host_case(icons_two_pairs_hold EXIT 0 EXPECT "option \"Normal\" icon 557 row 0 when \\*QXFaceDownPrint=False and \\*QXSpecialFaceDown=False\n"
  ARGS icons *QXOutputOrder *QXFaceDownPrint=False *QXSpecialFaceDown=False)
host_case(icons_one_pair_of_two EXIT 0 EXPECT "option \"Normal\" icon 558 row 3\n"
  ARGS icons *QXOutputOrder *QXFaceDownPrint=False)
host_case(icons_new_table EXIT 0
  EXPECT "^table NewIconRuleTable rows 92, of which 54 for \\*QXPunchEdge\noption \"Left\" icon 570 row 3 when \\*QXPunchHoleType=R2\n.*default none\n$"
  ARGS icons *QXPunchEdge *QXPunchHoleType=R2)
host_case(icons_unconditional_fallback EXIT 0 EXPECT "option \"Left\" icon 566 row 50\n"
  ARGS icons *QXPunchEdge)
host_case(icons_case_matters EXIT 0 EXPECT "^table IconRuleTable rows 472, of which 3 for \\*QXPowerform\n"
  ARGS icons *QXPowerform)
host_case(icons_unknown_keyword EXIT 0 EXPECT "^table NewIconRuleTable rows 92, of which 0 for \\*QXNothing\ndefault none\n$"
  ARGS icons *QXNothing)

# Errors: a clear message and a non-zero exit.
host_case(error_unknown_command EXIT 2 EXPECT "qxlang-host: unknown command frobnicate\nusage: " ARGS frobnicate)
host_case(error_unknown_query EXIT 2 EXPECT "qxlang-host: unknown query icon " ARGS query icon x)
host_case(error_no_command EXIT 2 EXPECT "qxlang-host: no command given" ARGS --dll QXLANG.dll)
host_case(error_query_without_key EXIT 2 EXPECT "qxlang-host: query dlg needs a KEY" ARGS query dlg --pcl)
host_case(error_setting_without_option EXIT 2 EXPECT "a setting is KEYWORD=OPTION, not Landscape"
  ARGS icons *QXDuplex Landscape)
host_case(error_setting_twice EXIT 2 EXPECT "the setting of \\*QX_PAPER_ORIENTATION is given twice"
  ARGS icons *QXDuplex *QX_PAPER_ORIENTATION=Portrait *QX_PAPER_ORIENTATION=Landscape)
host_case(error_library_missing EXIT 1 EXPECT "qxlang-host: cannot load .*absent[\\\\/]QXLANG\\.dll: "
  ARGS --dll ${CMAKE_BINARY_DIR}/absent/QXLANG.dll query lang)
host_case(error_not_a_library EXIT 1 EXPECT "qxlang-host: cannot load .*CMakeCache\\.txt: .*\\(error [0-9]+\\)"
  ARGS --dll ${CMAKE_BINARY_DIR}/CMakeCache.txt query lang)
# A library of the platform's that is no language library.
host_case(error_export_missing EXIT 1 EXPECT "version\\.dll does not export GetLanguage\n"
  ARGS --dll C:\\windows\\system32\\version.dll query lang)
host_case(error_icon_export_missing EXIT 1 EXPECT "version\\.dll does not export GetIconResourceTable\n"
  ARGS --dll C:\\windows\\system32\\version.dll icons *QXDuplex)

# The gallery: tools/preview renders the built DLL into host-preview/ (what
# `make preview` does into build/preview), and the check reads it back.
add_test(NAME host_preview
  COMMAND ${PROJECT_SOURCE_DIR}/tools/preview ${CMAKE_BINARY_DIR}/host-preview ${CMAKE_BINARY_DIR})
set_tests_properties(host_preview PROPERTIES FIXTURES_SETUP host_gallery TIMEOUT 900)
add_executable(host_gallery_check
  ${PROJECT_SOURCE_DIR}/tests/host/gallery_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/host/gallery_page.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/composed_views.cpp
  ${PROJECT_SOURCE_DIR}/tests/host/png_file.cpp)
target_link_libraries(host_gallery_check PRIVATE qxlang_dll_testlib qxlang_core qxlang_dialog_template qxlang_page_composition windowscodecs ole32 comctl32 uuid)
target_include_directories(host_gallery_check PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/resources)
add_dependencies(host_gallery_check QXLANG qxlang-host)
add_test(NAME host_gallery COMMAND host_gallery_check)
set_tests_properties(host_gallery PROPERTIES FIXTURES_REQUIRED host_gallery)
add_test(NAME host_gallery_reproducible
  COMMAND ${CMAKE_COMMAND} -DPREVIEW=${PROJECT_SOURCE_DIR}/tools/preview -DBUILD_DIR=${CMAKE_BINARY_DIR}
          -DFIRST=${CMAKE_BINARY_DIR}/host-preview -DSECOND=${CMAKE_BINARY_DIR}/host-preview-again
          -P ${PROJECT_SOURCE_DIR}/tests/host/same-gallery.cmake)
set_tests_properties(host_gallery_reproducible PROPERTIES FIXTURES_REQUIRED host_gallery TIMEOUT 900)

# A template whose control class nothing provides still appears, with a
# placeholder in the control's place.
qxlang_add_language_library(host_fixture_unknown_control ${PROJECT_SOURCE_DIR}/tests/host/unknown_control.rc)
set_target_properties(host_fixture_unknown_control PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/host-fixtures/unknown-control
  ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/host-fixtures/unknown-control)
host_case(preview_unknown_control EXIT 0 EXPECT "wrote .*index\\.html\n$"
  ARGS --dll ${CMAKE_BINARY_DIR}/host-fixtures/unknown-control/QXLANG.dll
       preview ${CMAKE_BINARY_DIR}/host-fixtures/unknown-control/gallery)

# The pseudo-locale's gallery is written too, composed pages included: where
# its longer texts are cut shows at a glance (the resource tests list them).
add_test(NAME host_preview_qps-ploc
  COMMAND ${PROJECT_SOURCE_DIR}/tools/preview ${CMAKE_BINARY_DIR}/host-preview-qps-ploc ${CMAKE_BINARY_DIR}
          --edition qps-ploc)
set_tests_properties(host_preview_qps-ploc PROPERTIES TIMEOUT 900 PASS_REGULAR_EXPRESSION "wrote .*index\\.html")

