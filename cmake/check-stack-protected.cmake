# Fails unless the objects of ARCHIVE check the stack protector's guard: the
# compiler emits references to __stack_chk_guard only with the protector on.
execute_process(COMMAND ${NM} --undefined-only ${ARCHIVE} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} cannot read ${ARCHIVE}")
endif()
if(NOT symbols MATCHES "__stack_chk_guard")
  message(FATAL_ERROR "${ARCHIVE} is compiled without the stack protector")
endif()
message(STATUS "stack protector guard referenced")
