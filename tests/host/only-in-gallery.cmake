# Runs `tools/preview --only ONLY` in a copy of a whole gallery whose every
# file has been made stale, and checks what it wrote: the pictures it names
# are those of the whole gallery byte for byte, only.html shows exactly them
# and no other figure, and every other file is still the stale one. Then a name that matches
# nothing must fail and change nothing.
#
#   cmake -DPREVIEW=<tools/preview> -DBUILD_DIR=<dir> -DGALLERY=<whole gallery> -DOUT=<dir> -DONLY=<name>
#         -P only-in-gallery.cmake
cmake_minimum_required(VERSION 3.25)
set(stale "stale: not written by the --only run\n")

file(REMOVE_RECURSE "${OUT}")
file(GLOB gallery RELATIVE "${GALLERY}" "${GALLERY}/*")
if(NOT gallery)
  message(FATAL_ERROR "${GALLERY} holds no gallery")
endif()
foreach(name IN LISTS gallery)
  file(WRITE "${OUT}/${name}" "${stale}")
endforeach()

execute_process(COMMAND "${PREVIEW}" --only "${ONLY}" "${OUT}" "${BUILD_DIR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "preview --only ${ONLY} failed (${status}):\n${out}${err}")
endif()

# What it says it wrote, in a folder of this machine.
file(REAL_PATH "${OUT}" out_folder)
string(REGEX MATCHALL "wrote [^\n]*" lines "${out}")
set(written "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^wrote " "" path "${line}")
  cmake_path(GET path PARENT_PATH folder)
  if(NOT folder STREQUAL out_folder)
    message(FATAL_ERROR "preview --only wrote ${path}, outside ${OUT}")
  endif()
  cmake_path(GET path FILENAME name)
  list(APPEND written "${name}")
endforeach()
list(POP_BACK written page)
if(NOT page STREQUAL "only.html" OR NOT written)
  message(FATAL_ERROR "preview --only ${ONLY} did not write its pictures and then only.html:\n${out}")
endif()

foreach(name IN LISTS written)
  file(SHA256 "${OUT}/${name}" ours)
  file(SHA256 "${GALLERY}/${name}" whole)
  if(NOT ours STREQUAL whole)
    message(FATAL_ERROR "${name} of the --only run differs from the whole gallery's")
  endif()
endforeach()
foreach(name IN LISTS gallery)
  if(NOT name IN_LIST written)
    file(READ "${OUT}/${name}" content)
    if(NOT content STREQUAL stale)
      message(FATAL_ERROR "the --only run rewrote ${name}, which it does not name")
    endif()
  endif()
endforeach()
file(GLOB now RELATIVE "${OUT}" "${OUT}/*")
set(expected ${gallery} only.html)
list(SORT now)
list(SORT expected)
if(NOT now STREQUAL expected)
  message(FATAL_ERROR "the --only run left other files than the gallery's and only.html: ${now}")
endif()

file(READ "${OUT}/only.html" html)
string(REGEX MATCHALL "src=\"[^\"]*\"" sources "${html}")
string(REGEX REPLACE "src=\"([^\"]*)\"" "\\1" sources "${sources}")
list(SORT sources)
set(pictures ${written})
list(SORT pictures)
if(NOT sources STREQUAL pictures)
  message(FATAL_ERROR "only.html shows ${sources}, not the pictures written: ${pictures}")
endif()
# Every picture was made: a figure without one is a figure of what was not asked for.
if(html MATCHES "not rendered")
  message(FATAL_ERROR "only.html shows figures that were not pictured")
endif()

file(SHA256 "${OUT}/only.html" before)
execute_process(COMMAND "${PREVIEW}" --only "no-such-picture" "${OUT}" "${BUILD_DIR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "--only no-such-picture matches no picture")
  message(FATAL_ERROR "an --only that matches nothing did not fail (${status}):\n${out}${err}")
endif()
file(SHA256 "${OUT}/only.html" after)
if(NOT before STREQUAL after OR out MATCHES "wrote ")
  message(FATAL_ERROR "an --only that matches nothing wrote:\n${out}")
endif()
