# The export table, the module lifecycle and the lookups of the real DLL.
qxlang_dll_test(dll_exports export_table_test.cpp)
qxlang_dll_test(dll_lifecycle lifecycle_test.cpp)
qxlang_dll_test(dll_lookups lookups_test.cpp)
qxlang_dll_test(dll_concurrency concurrency_test.cpp)
qxlang_dll_test(dll_language language_test.cpp)
qxlang_dll_test(dll_image_protection image_protection_test.cpp)
add_executable(dll_image_writer image_writer.cpp)
target_link_options(dll_image_writer PRIVATE -municode)
target_include_directories(dll_image_writer PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(dll_image_protection PRIVATE UNICODE _UNICODE)
target_compile_definitions(dll_image_writer PRIVATE UNICODE _UNICODE)
add_dependencies(dll_image_protection dll_image_writer)
add_dependencies(dll_language qxlang_fixtures)
# It loads every edition's library: each is built by its fixture (resources.cmake).
set(libraries "")
foreach(edition IN LISTS QXLANG_EDITIONS)
  list(APPEND libraries edition_library_${edition})
endforeach()
set_tests_properties(dll_language PROPERTIES FIXTURES_REQUIRED "${libraries}")
add_dependencies(dll_lifecycle qxlang_fixtures)

# A QXLANG_TEST_EDITION that names no edition stops a test program as it
# starts, naming the editions there are.
list(JOIN QXLANG_EDITIONS ", " known)
add_test(NAME dll_unknown_edition
  COMMAND ${CMAKE_COMMAND} -DEXIT=2 "-DEXPECT=^QXLANG_TEST_EDITION=xx-XX names no edition; the editions are ${known}\n$"
          -P ${PROJECT_SOURCE_DIR}/tests/host/expect.cmake -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:dll_lookups>)
set_tests_properties(dll_unknown_edition PROPERTIES ENVIRONMENT QXLANG_TEST_EDITION=xx-XX)

# A build from a copy of the sources at another path gives the same DLL.
add_test(NAME dll_reproducible
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DREFERENCE=$<TARGET_FILE:QXLANG>
          -DPYTHON=${Python3_EXECUTABLE} -DWORK_DIR=${CMAKE_BINARY_DIR}/reproducible
          -P ${PROJECT_SOURCE_DIR}/cmake/check-reproducible.cmake)
set_tests_properties(dll_reproducible PROPERTIES TIMEOUT 900)

# The public header compiles as C.
add_library(qxlang_header_c_check OBJECT header_c_check.c)
target_include_directories(qxlang_header_c_check PRIVATE ${PROJECT_SOURCE_DIR}/include)

# A host that links against the import library instead of resolving by name.
add_executable(dll_linked_host linked_host_test.cpp)
target_include_directories(dll_linked_host PRIVATE ${PROJECT_SOURCE_DIR}/include)
target_link_libraries(dll_linked_host PRIVATE QXLANG GTest::gtest_main)
add_test(NAME dll_linked_host COMMAND dll_linked_host)

# `cmake --install` lays out what a host project needs.
add_test(NAME dll_install
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
          -P ${PROJECT_SOURCE_DIR}/cmake/check-install.cmake)

# A host project that uses CMake finds the installed package and links it.
add_test(NAME dll_package
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/package-check/prefix
          -DHOST_SOURCE=${PROJECT_SOURCE_DIR}/tests/package -DHOST_BUILD=${CMAKE_BINARY_DIR}/package-check/host
          -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE} -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
          -P ${PROJECT_SOURCE_DIR}/cmake/check-package.cmake)
set_tests_properties(dll_package PROPERTIES TIMEOUT 300)

# The portable core, which the DLL links, is compiled with the stack protector.
add_test(NAME library_stack_protected
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DARCHIVE=$<TARGET_FILE:qxlang_core>
          -P ${PROJECT_SOURCE_DIR}/cmake/check-stack-protected.cmake)

# The lookups through their index against the linear scan over the same rows.
qxlang_dll_test(dll_index_agreement index_agreement_test.cpp)
target_link_libraries(dll_index_agreement PRIVATE qxlang_core)
