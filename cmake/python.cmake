# The build machine's Python 3, for the art generator, the image tools and the
# checks that use them: the first python3 found that has the modules they
# import (pycairo, Pillow, pefile, polib). A python3 earlier on PATH without them,
# such as a version manager's, is passed over rather than failing the build.
# Commands name it by its path, Python3_EXECUTABLE: CMake would put the
# cross-compiling emulator (Wine) before an imported executable target.

# Every module beyond the standard library that the build's scripts import,
# with the Debian package that provides it.
set(qxlang_python_needs cairo=python3-cairo PIL=python3-pil pefile=python3-pefile polib=python3-polib)
set(QXLANG_PYTHON_MODULES "")
set(qxlang_python_packages "")
foreach(need IN LISTS qxlang_python_needs)
  string(REPLACE "=" ";" need ${need})
  list(GET need 0 module)
  list(GET need 1 package)
  list(APPEND QXLANG_PYTHON_MODULES ${module})
  list(APPEND qxlang_python_packages ${package})
endforeach()

function(qxlang_python_has_modules result candidate)
  list(JOIN QXLANG_PYTHON_MODULES ", " modules)
  execute_process(COMMAND ${candidate} -c "import ${modules}"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

if(NOT Python3_EXECUTABLE)
  find_program(QXLANG_PYTHON_CANDIDATE NAMES python3 VALIDATOR qxlang_python_has_modules)
  if(NOT QXLANG_PYTHON_CANDIDATE)
    list(JOIN QXLANG_PYTHON_MODULES ", " modules)
    list(JOIN qxlang_python_packages " " packages)
    message(FATAL_ERROR "No python3 with the modules ${modules} was found "
            "(Debian: ${packages}; or tools/ensure-packages build). "
            "Name one with -DPython3_EXECUTABLE=...")
  endif()
  set(Python3_EXECUTABLE ${QXLANG_PYTHON_CANDIDATE} CACHE FILEPATH "Python 3 of the build machine")
endif()
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
