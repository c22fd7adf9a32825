# The editions of the library: every file resources/editions/<tag>.cmake
# defines one, and is the only place that states its facts. The build, the
# tests, tools/preview and the gallery take them from here:
#
#   QXLANG_EDITIONS          the tags of every edition, sorted
#   QXLANG_PRODUCT_EDITION   the tag of the edition whose definition says it is the product
#   qxlang_edition_facts(TAG)
#                            sets the edition's QX_EDITION_* variables in the caller's scope:
#                            those of its definition, and those derived from them (below)

if(NOT DEFINED QXLANG_EDITION_DIR)  # another folder for the tests of the reader
  set(QXLANG_EDITION_DIR ${CMAKE_CURRENT_LIST_DIR}/../resources/editions)
endif()
cmake_path(NORMAL_PATH QXLANG_EDITION_DIR)
# The tree the definitions lie in, which messages name their files from.
cmake_path(GET QXLANG_EDITION_DIR PARENT_PATH _qxlang_tree)
cmake_path(GET _qxlang_tree PARENT_PATH _qxlang_tree)

# What a definition states. QX_EDITION_CATALOGUE may be empty (the English
# reference texts themselves) or PSEUDO (the pseudo-locale's texts).
set(QXLANG_EDITION_FIELDS
  CATALOGUE      # the catalogue under resources/po/, "" or PSEUDO
  LANGID         # the language identifier, 0x0804
  CODEPAGE       # the code page of the version block, 1200
  FONT           # the dialog font's face
  FONT_SIZE      # and its size in points
  LANGUAGE_NAME  # string 1, which GetLanguage judges the library by
  LOCALE         # the locale its programs run in under Wine (tests, preview)
  HTML_LANG      # the language tag of its gallery page
  OK             # the words of its dialogs' OK, Cancel and Close buttons
  CANCEL
  CLOSE
  APPLY          # the word of the property sheet's Apply button, with its access key
  PRODUCT)       # TRUE for the one edition that QXLANG.dll of `make` is

# The upper-case hexadecimal digits of NUMBER, at least WIDTH of them.
function(_qxlang_hex number width out)
  math(EXPR value "${number}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${value}" 2 -1 digits)
  string(TOUPPER "${digits}" digits)
  string(LENGTH "${digits}" length)
  while(length LESS width)
    string(PREPEND digits 0)
    math(EXPR length "${length} + 1")
  endwhile()
  set(${out} ${digits} PARENT_SCOPE)
endfunction()

# Derived, never stated:
#   QX_EDITION_NAME                the tag
#   QX_EDITION_LANGUAGE_STATEMENT  the arguments of LANGUAGE: primary language
#                                  (langid & 0x3FF), sublanguage (langid >> 10)
#   QX_EDITION_VERSION_BLOCK       the version block's key, %04X%04X of language and code page
#   QX_EDITION_PSEUDO              TRUE for the pseudo-locale (its texts are generated from the English)
#   QX_EDITION_LIBRARY             where its QXLANG.dll lies, relative to the build folder
#   QX_EDITION_TARGET              the target that builds it
# A definition is comments and one set(QX_EDITION_<FIELD> <value>) a line for
# each field above, nothing else: read line by line before CMake includes it,
# so that a slip stops the configuration with one line that names the file,
# the line and what is wrong, instead of CMake's account of a parse error.
function(_qxlang_check_definition definition)
  cmake_path(RELATIVE_PATH definition BASE_DIRECTORY ${_qxlang_tree} OUTPUT_VARIABLE shown)
  file(STRINGS ${definition} lines ENCODING UTF-8)
  set(number 0)
  set(stated "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^set\\(QX_EDITION_([A-Z0-9_]+)[ \t]+(\"[^\"]*\"|[^ \t\"()#]+)\\)[ \t]*(#.*)?$")
      message(FATAL_ERROR "${shown}:${number}: a definition holds only comments and lines "
                          "set(QX_EDITION_<FIELD> value), one field each: ${line}")
    endif()
    set(field ${CMAKE_MATCH_1})
    if(NOT field IN_LIST QXLANG_EDITION_FIELDS)
      list(JOIN QXLANG_EDITION_FIELDS ", " known)
      message(FATAL_ERROR "${shown}:${number}: QX_EDITION_${field} is no fact of an edition; "
                          "the facts are ${known}")
    endif()
    if(field IN_LIST stated)
      message(FATAL_ERROR "${shown}:${number}: QX_EDITION_${field} is set twice")
    endif()
    list(APPEND stated ${field})
  endforeach()
  foreach(field IN LISTS QXLANG_EDITION_FIELDS)
    if(NOT field IN_LIST stated)
      message(FATAL_ERROR "${shown} does not set QX_EDITION_${field}")
    endif()
  endforeach()
endfunction()

# What the values must be, each fact checked by itself.
function(_qxlang_check_facts definition)
  cmake_path(RELATIVE_PATH definition BASE_DIRECTORY ${_qxlang_tree} OUTPUT_VARIABLE shown)
  if(NOT QX_EDITION_LANGID MATCHES "^0x[0-9A-Fa-f]+$")
    message(FATAL_ERROR "${shown}: QX_EDITION_LANGID is \"${QX_EDITION_LANGID}\", "
                        "not a hexadecimal language identifier such as 0x0407")
  endif()
  # The version test and the platform's version reader take the Unicode block.
  if(NOT QX_EDITION_CODEPAGE STREQUAL "1200")
    message(FATAL_ERROR "${shown}: QX_EDITION_CODEPAGE is \"${QX_EDITION_CODEPAGE}\"; "
                        "every edition's version block is Unicode, code page 1200")
  endif()
  if(NOT QX_EDITION_FONT_SIZE MATCHES "^[1-9][0-9]?$")
    message(FATAL_ERROR "${shown}: QX_EDITION_FONT_SIZE is \"${QX_EDITION_FONT_SIZE}\", "
                        "not a size in points such as 8")
  endif()
  if(NOT QX_EDITION_PRODUCT MATCHES "^(TRUE|FALSE)$")
    message(FATAL_ERROR "${shown}: QX_EDITION_PRODUCT is \"${QX_EDITION_PRODUCT}\", not TRUE or FALSE")
  endif()
  if(NOT QX_EDITION_CATALOGUE STREQUAL "" AND NOT QX_EDITION_CATALOGUE STREQUAL "PSEUDO")
    if(NOT QX_EDITION_CATALOGUE MATCHES "^[A-Za-z0-9_@.-]+\\.po$")
      message(FATAL_ERROR "${shown}: QX_EDITION_CATALOGUE is \"${QX_EDITION_CATALOGUE}\", "
                          "not the name of a catalogue in resources/po/ (de_DE.po), \"\" or PSEUDO")
    endif()
    if(NOT EXISTS ${QXLANG_EDITION_DIR}/../po/${QX_EDITION_CATALOGUE})
      message(FATAL_ERROR "${shown}: QX_EDITION_CATALOGUE names ${QX_EDITION_CATALOGUE}, "
                          "which resources/po/ does not hold")
    endif()
  endif()
  foreach(field IN ITEMS FONT LOCALE HTML_LANG OK CANCEL CLOSE APPLY)
    if(QX_EDITION_${field} STREQUAL "")
      message(FATAL_ERROR "${shown}: QX_EDITION_${field} is empty")
    endif()
  endforeach()
endfunction()

function(qxlang_edition_facts tag)
  set(definition ${QXLANG_EDITION_DIR}/${tag}.cmake)
  if(NOT EXISTS ${definition})
    list(JOIN QXLANG_EDITIONS ", " known)
    message(FATAL_ERROR "no edition ${tag}: there is no resources/editions/${tag}.cmake "
                        "(the editions: ${known})")
  endif()
  foreach(field IN LISTS QXLANG_EDITION_FIELDS)
    unset(QX_EDITION_${field})
  endforeach()
  _qxlang_check_definition(${definition})
  include(${definition})
  _qxlang_check_facts(${definition})

  math(EXPR primary "${QX_EDITION_LANGID} & 0x3FF")
  math(EXPR sublanguage "${QX_EDITION_LANGID} >> 10")
  _qxlang_hex(${primary} 2 primary)
  _qxlang_hex(${sublanguage} 2 sublanguage)
  _qxlang_hex(${QX_EDITION_LANGID} 4 language)
  _qxlang_hex(${QX_EDITION_CODEPAGE} 4 codepage)
  set(QX_EDITION_LANGUAGE_STATEMENT "0x${primary}, 0x${sublanguage}")
  set(QX_EDITION_VERSION_BLOCK "${language}${codepage}")
  if(QX_EDITION_CATALOGUE STREQUAL "PSEUDO")
    set(QX_EDITION_PSEUDO TRUE)
  else()
    set(QX_EDITION_PSEUDO FALSE)
  endif()
  if(QX_EDITION_PRODUCT)
    set(QX_EDITION_PRODUCT TRUE)
    set(QX_EDITION_LIBRARY QXLANG.dll)
    set(QX_EDITION_TARGET QXLANG)
  else()
    set(QX_EDITION_PRODUCT FALSE)
    string(MAKE_C_IDENTIFIER ${tag} id)
    set(QX_EDITION_LIBRARY editions/${tag}/QXLANG.dll)
    set(QX_EDITION_TARGET qxlang_edition_${id})
  endif()

  foreach(field IN LISTS QXLANG_EDITION_FIELDS ITEMS LANGUAGE_STATEMENT VERSION_BLOCK PSEUDO LIBRARY TARGET)
    set(QX_EDITION_${field} "${QX_EDITION_${field}}" PARENT_SCOPE)
  endforeach()
  set(QX_EDITION_NAME ${tag} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)  # the tests of the reader
  file(GLOB _qxlang_definitions ${QXLANG_EDITION_DIR}/*.cmake)
else()
  file(GLOB _qxlang_definitions CONFIGURE_DEPENDS ${QXLANG_EDITION_DIR}/*.cmake)
endif()
set(QXLANG_EDITIONS "")
set(QXLANG_PRODUCT_EDITION "")
foreach(_qxlang_definition IN LISTS _qxlang_definitions)
  get_filename_component(_qxlang_tag ${_qxlang_definition} NAME_WE)
  if(NOT _qxlang_tag MATCHES "^[a-z][a-z][a-z]?(-[A-Za-z0-9]+)*$")
    message(FATAL_ERROR "resources/editions/${_qxlang_tag}.cmake: an edition is named by its "
                        "language tag, such as de-DE.cmake")
  endif()
  list(APPEND QXLANG_EDITIONS ${_qxlang_tag})
  qxlang_edition_facts(${_qxlang_tag})
  if(QX_EDITION_PRODUCT)
    if(QXLANG_PRODUCT_EDITION)
      message(FATAL_ERROR "resources/editions/${QXLANG_PRODUCT_EDITION}.cmake and resources/editions/${_qxlang_tag}.cmake "
                          "both set QX_EDITION_PRODUCT TRUE; one edition is the product")
    endif()
    set(QXLANG_PRODUCT_EDITION ${_qxlang_tag})
  endif()
endforeach()
list(SORT QXLANG_EDITIONS)
if(NOT QXLANG_PRODUCT_EDITION)
  message(FATAL_ERROR "no definition in resources/editions/ sets QX_EDITION_PRODUCT TRUE")
endif()
foreach(_qxlang_field IN LISTS QXLANG_EDITION_FIELDS ITEMS NAME LANGUAGE_STATEMENT VERSION_BLOCK PSEUDO LIBRARY TARGET)
  unset(QX_EDITION_${_qxlang_field})
endforeach()

# What the project's scripts (tools/check-edition) know of the editions,
# written at configuration: <build>/editions/editions.json, every edition's
# facts as its definition states and the reader derives them.
# qxlang_quoted_string(OUT TEXT): TEXT in double quotes with its backslashes
# and quotes escaped, as both JSON and C string literals write them.
function(qxlang_quoted_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()
set(_qxlang_json "{\n  \"product\": \"${QXLANG_PRODUCT_EDITION}\",\n  \"editions\": {")
set(_qxlang_separator "")
foreach(_qxlang_tag IN LISTS QXLANG_EDITIONS)
  qxlang_edition_facts(${_qxlang_tag})
  string(APPEND _qxlang_json "${_qxlang_separator}\n    \"${_qxlang_tag}\": {")
  set(_qxlang_field_separator "")
  foreach(_qxlang_field IN LISTS QXLANG_EDITION_FIELDS ITEMS PSEUDO LIBRARY TARGET)
    string(TOLOWER ${_qxlang_field} _qxlang_key)
    if(_qxlang_field MATCHES "^(PRODUCT|PSEUDO)$")
      string(TOLOWER ${QX_EDITION_${_qxlang_field}} _qxlang_value)
    elseif(_qxlang_field STREQUAL "FONT_SIZE")
      set(_qxlang_value ${QX_EDITION_FONT_SIZE})
    else()
      qxlang_quoted_string(_qxlang_value "${QX_EDITION_${_qxlang_field}}")
    endif()
    string(APPEND _qxlang_json "${_qxlang_field_separator}\"${_qxlang_key}\": ${_qxlang_value}")
    set(_qxlang_field_separator ", ")
  endforeach()
  string(APPEND _qxlang_json "}")
  set(_qxlang_separator ",")
endforeach()
string(APPEND _qxlang_json "\n  }\n}\n")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/editions/editions.json CONTENT "${_qxlang_json}" @ONLY)
foreach(_qxlang_field IN LISTS QXLANG_EDITION_FIELDS ITEMS NAME LANGUAGE_STATEMENT VERSION_BLOCK PSEUDO LIBRARY TARGET)
  unset(QX_EDITION_${_qxlang_field})
endforeach()

# qxlang_edition_check(TAG NAME COMMAND...): a check of the edition TAG, the
# CTest test NAME. tools/check-edition runs COMMAND: it names each fault that
# the command reports by the catalogue entry that a localizer edits, keeps a
# report for `make check-edition`, and lets the faults of a draft (an edition
# other than the product whose catalogue is incomplete) pass as reported.
# Every check of an edition carries the label edition:TAG, which `make
# check-edition` selects by.
function(qxlang_edition_check tag name)
  add_test(NAME ${name}
    COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/check-edition run
            --build ${CMAKE_BINARY_DIR} --edition ${tag} --check ${name} -- ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS edition:${tag})
endfunction()

# qxlang_edition_library_fixture(TAG): the CTest fixture edition_library_TAG,
# whose setup builds the edition's library. Only the product is part of the
# default build (`make`), so that another edition's catalogue never stops it;
# the tests that load another edition's library require this fixture. The
# builds take turns: they share one build tree.
function(qxlang_edition_library_fixture tag)
  qxlang_edition_facts(${tag})
  add_test(NAME edition_library_${tag}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${QX_EDITION_TARGET})
  set_tests_properties(edition_library_${tag} PROPERTIES
    FIXTURES_SETUP edition_library_${tag} RESOURCE_LOCK build_tree)
endfunction()
