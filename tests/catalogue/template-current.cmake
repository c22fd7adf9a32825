# Extracts the catalogue template from the scripts and compares it with the
# committed resources/po/qxlang.pot.
file(GLOB_RECURSE scripts RELATIVE ${RESOURCES} ${RESOURCES}/*.rc)
list(SORT scripts)
execute_process(COMMAND ${PYTHON} -B ${RC_CATALOG} extract --root . --out ${OUT} ${scripts}
                WORKING_DIRECTORY ${RESOURCES} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rc-catalog extract failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${RESOURCES}/po/qxlang.pot RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "resources/po/qxlang.pot is stale: run `make catalogues` and translate what is new")
endif()
