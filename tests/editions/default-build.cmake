cmake_minimum_required(VERSION 3.25)
# Fails unless the default target of the build tree BUILD builds QXLANG.dll
# and none of the libraries OTHERS (the editions beside the product): among
# every command that `all` runs, none writes one of them.
execute_process(COMMAND ${NINJA} -C ${BUILD} -t commands all OUTPUT_VARIABLE commands RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ninja -t commands all failed")
endif()
if(NOT commands MATCHES "-o QXLANG\\.dll ")
  message(FATAL_ERROR "the default build does not link QXLANG.dll, the product")
endif()
foreach(library IN LISTS OTHERS)
  string(REPLACE "." "\\." pattern "${library}")
  if(commands MATCHES "-o ${pattern} ")
    message(FATAL_ERROR "the default build links ${library}: another edition's catalogue could stop `make`")
  endif()
endforeach()
