# Builds QXLANG.dll a second time, from a copy of the sources at another path
# into another build folder, and compares it byte for byte with the reference
# build: neither the source path nor the build path may reach the DLL.
# TOOLCHAIN, relative to the sources, names the toolchain file (the mingw-w64
# one unless given); the copy reaches the toolchains installed under build/
# (the ARM64 build's Zig) through a link, with caches of its own.
if(NOT TOOLCHAIN)
  set(TOOLCHAIN cmake/mingw-w64-x86_64.cmake)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(REMOVE_ITEM entries build .git)
foreach(entry IN LISTS entries)
  file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${WORK_DIR}/elsewhere/sources)
endforeach()
set(copy ${WORK_DIR}/elsewhere/sources)
set(build ${WORK_DIR}/another-build)
if(EXISTS ${SOURCE_DIR}/build/toolchain)
  file(MAKE_DIRECTORY ${copy}/build)
  file(CREATE_LINK ${SOURCE_DIR}/build/toolchain ${copy}/build/toolchain SYMBOLIC)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${copy} -B ${build} -G Ninja
          -DCMAKE_TOOLCHAIN_FILE=${copy}/${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
          -DQXLANG_TESTS=OFF -DQXLANG_SAMPLE_HOST=OFF -DPython3_EXECUTABLE=${PYTHON}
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
