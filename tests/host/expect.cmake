# Runs one command and checks its exit status and what it prints.
#
#   cmake -DEXIT=<status|nonzero> -DEXPECT=<regex> [-DREJECT=<regex>] [-DABSENT=<path>] -P expect.cmake -- COMMAND...
#
# EXPECT must match standard output and error together; REJECT must not;
# ABSENT, removed before the run, must not be there after it. An
# argument {empty} stands for the empty string, which a test command line
# cannot carry.
# Each argument is written out quoted, so that an empty one survives.
set(command "")
set(collecting FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  set(arg "${CMAKE_ARGV${i}}")
  if(collecting)
    if(arg STREQUAL "{empty}")
      set(arg "")
    endif()
    string(REPLACE "\\" "\\\\" arg "${arg}")
    string(REPLACE "\"" "\\\"" arg "${arg}")
    string(REPLACE "$" "\\$" arg "${arg}")
    string(REPLACE ";" "\\;" arg "${arg}")
    string(APPEND command " \"${arg}\"")
  elseif(arg STREQUAL "--")
    set(collecting TRUE)
  endif()
endforeach()

if(DEFINED ABSENT)
  file(REMOVE_RECURSE "${ABSENT}")
endif()
cmake_language(EVAL CODE
  "execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)")
set(all "${out}${err}")
set(failed FALSE)
if(EXIT STREQUAL "nonzero")
  if(status EQUAL 0)
    set(failed TRUE)
  endif()
elseif(NOT status EQUAL EXIT)
  set(failed TRUE)
endif()
if(NOT all MATCHES "${EXPECT}")
  set(failed TRUE)
endif()
if(DEFINED REJECT AND all MATCHES "${REJECT}")
  set(failed TRUE)
endif()
if(DEFINED ABSENT AND EXISTS "${ABSENT}")
  set(failed TRUE)
  string(APPEND err "\n(and ${ABSENT} was written)")
  set(all "${out}${err}")
endif()
if(failed)
  message(FATAL_ERROR "exit status ${status} (expected ${EXIT})\n"
                      "expected to match: ${EXPECT}\n"
                      "output:\n${all}")
endif()
