# Installs the build into a scratch prefix, then configures and builds the
# small host project of tests/package against it with find_package(QXLANG),
# as a host project that uses CMake does, and runs the host under Wine.
file(REMOVE_RECURSE ${PREFIX} ${HOST_BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${HOST_BUILD} -G Ninja -DCMAKE_BUILD_TYPE=Release
          -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_FIND_ROOT_PATH=${PREFIX}
  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the host project does not configure against ${PREFIX}:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOST_BUILD}
                RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the host project does not build:\n${log}")
endif()
execute_process(COMMAND ${EMULATOR} ${HOST_BUILD}/package_host.exe
                RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the host built against the package fails (${ran}): ${out}")
endif()
file(REMOVE_RECURSE ${PREFIX} ${HOST_BUILD})
message(STATUS "host built with find_package(QXLANG): ${out}")
