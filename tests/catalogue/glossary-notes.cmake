# Starts a catalogue from glossary_notes.pot as a new edition does (msginit),
# writes the glossary's notes on it, and compares it with
# glossary_notes.expected.po; a second run must change nothing.
find_program(MSGINIT msginit REQUIRED)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${MSGINIT} --no-translator --locale=de_DE --input=${FIXTURES}/glossary_notes.pot
                        --output=${OUT}/de_DE.po
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msginit failed")
endif()
foreach(run first second)
  execute_process(COMMAND ${PYTHON} -B ${GLOSSARY} --glossary ${FIXTURES}/glossary_fixture.csv notes ${OUT}/de_DE.po
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/glossary notes failed (${run} run)")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/de_DE.po ${FIXTURES}/glossary_notes.expected.po
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    execute_process(COMMAND diff -u ${FIXTURES}/glossary_notes.expected.po ${OUT}/de_DE.po)
    message(FATAL_ERROR "the notes of the ${run} run differ from glossary_notes.expected.po")
  endif()
endforeach()
