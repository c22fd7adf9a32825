# The editions of the library: every file resources/editions/<tag>.cmake
# defines one, and is the only place that states its facts. The build, the
# tests, tools/preview and the gallery take them from here:
#
#   QXLANG_EDITIONS          the tags of every edition, sorted
#   QXLANG_PRODUCT_EDITION   the tag of the edition whose definition says it is the product
#   qxlang_edition_facts(TAG)
#                            sets the edition's QX_EDITION_* variables in the caller's scope:
#                            those of its definition, and those derived from them (below)

set(QXLANG_EDITION_DIR ${CMAKE_CURRENT_LIST_DIR}/../resources/editions)
cmake_path(NORMAL_PATH QXLANG_EDITION_DIR)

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
#   QX_EDITION_PSEUDO              TRUE for the pseudo-locale (its overflowing texts are listed, not failed)
#   QX_EDITION_LIBRARY             where its QXLANG.dll lies, relative to the build folder
#   QX_EDITION_TARGET              the target that builds it
function(qxlang_edition_facts tag)
  set(definition ${QXLANG_EDITION_DIR}/${tag}.cmake)
  if(NOT EXISTS ${definition})
    message(FATAL_ERROR "no edition ${tag}: there is no ${definition}")
  endif()
  foreach(field IN LISTS QXLANG_EDITION_FIELDS)
    unset(QX_EDITION_${field})
  endforeach()
  include(${definition})
  foreach(field IN LISTS QXLANG_EDITION_FIELDS)
    if(NOT DEFINED QX_EDITION_${field})
      message(FATAL_ERROR "${definition} does not set QX_EDITION_${field}")
    endif()
  endforeach()
  if(NOT QX_EDITION_LANGID MATCHES "^0x[0-9A-Fa-f]+$" OR NOT QX_EDITION_CODEPAGE MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${definition}: QX_EDITION_LANGID is a hexadecimal number (0x0409), "
                        "QX_EDITION_CODEPAGE a decimal one (1200)")
  endif()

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

file(GLOB _qxlang_definitions CONFIGURE_DEPENDS ${QXLANG_EDITION_DIR}/*.cmake)
set(QXLANG_EDITIONS "")
set(QXLANG_PRODUCT_EDITION "")
foreach(_qxlang_definition IN LISTS _qxlang_definitions)
  get_filename_component(_qxlang_tag ${_qxlang_definition} NAME_WE)
  list(APPEND QXLANG_EDITIONS ${_qxlang_tag})
  qxlang_edition_facts(${_qxlang_tag})
  if(QX_EDITION_PRODUCT)
    if(QXLANG_PRODUCT_EDITION)
      message(FATAL_ERROR "${QXLANG_PRODUCT_EDITION} and ${_qxlang_tag} both say they are the product")
    endif()
    set(QXLANG_PRODUCT_EDITION ${_qxlang_tag})
  endif()
endforeach()
list(SORT QXLANG_EDITIONS)
if(NOT QXLANG_PRODUCT_EDITION)
  message(FATAL_ERROR "no definition in ${QXLANG_EDITION_DIR} sets QX_EDITION_PRODUCT TRUE")
endif()
foreach(_qxlang_field IN LISTS QXLANG_EDITION_FIELDS ITEMS NAME LANGUAGE_STATEMENT VERSION_BLOCK PSEUDO LIBRARY TARGET)
  unset(QX_EDITION_${_qxlang_field})
endforeach()
