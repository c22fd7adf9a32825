# Installs the build into a scratch prefix and checks the layout a host
# project relies on.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/QXLANG.dll include/qxlang.h lib/qxlang.def lib/libQXLANG.dll.a
             lib/cmake/QXLANG/QXLANGConfig.cmake lib/cmake/QXLANG/QXLANGConfigVersion.cmake
             lib/cmake/QXLANG/QXLANGTargets.cmake)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "missing from the installed tree: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE installed_files RELATIVE ${PREFIX} ${PREFIX}/*)
list(LENGTH installed_files n)
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed ${n} files: ${installed_files}")
