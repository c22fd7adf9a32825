# Cross toolchain for the Windows on ARM build (the preset arm64): Zig's clang
# and lld for aarch64-windows-gnu, with the mingw-w64 headers and runtime that
# Zig carries (Debian has no mingw-w64 toolchain for ARM64). The commands are
# the wrappers in cmake/zig/, which run the Zig that `tools/ensure-packages
# arm64` installed under build/toolchain/zig.
#
# The resource set is compiled by the same windres as the x86-64 build, from
# the same scripts, but written as a .res file (machine-neutral) that lld
# turns into the image's .rsrc: windres of Debian's binutils writes COFF
# objects for x86 alone.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)

set(QXLANG_ZIG_TARGET aarch64-windows-gnu)
set(CMAKE_C_COMPILER ${CMAKE_CURRENT_LIST_DIR}/zig/cc)
set(CMAKE_CXX_COMPILER ${CMAKE_CURRENT_LIST_DIR}/zig/c++)
set(CMAKE_C_COMPILER_TARGET ${QXLANG_ZIG_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${QXLANG_ZIG_TARGET})
set(CMAKE_AR ${CMAKE_CURRENT_LIST_DIR}/zig/ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${CMAKE_CURRENT_LIST_DIR}/zig/ranlib CACHE FILEPATH "Archive index")
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/windres-res.cmake)

# Zig finds its own headers and libraries; nothing of the machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
