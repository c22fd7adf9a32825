# Builds QXLANG.dll a second time, from a copy of the sources at another path
# into another build folder, and compares it byte for byte with the reference
# build: neither the source path nor the build path may reach the DLL.
file(REMOVE_RECURSE ${WORK_DIR})
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(REMOVE_ITEM entries build .git)
foreach(entry IN LISTS entries)
  file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${WORK_DIR}/elsewhere/sources)
endforeach()
set(copy ${WORK_DIR}/elsewhere/sources)
set(build ${WORK_DIR}/another-build)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${copy} -B ${build} -G Ninja
          -DCMAKE_TOOLCHAIN_FILE=${copy}/cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
          -DQXLANG_TESTS=OFF -DPython3_EXECUTABLE=${PYTHON}
  RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "second build: configure failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target QXLANG
                RESULT_VARIABLE built OUTPUT_QUIET)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "second build: build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${REFERENCE} ${build}/QXLANG.dll
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "builds from ${SOURCE_DIR} and ${copy} differ: ${REFERENCE} ${build}/QXLANG.dll")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "byte-identical from two source paths")
