# Cross toolchain for the Windows build: mingw-w64 (posix thread model) for
# x86-64, windres as the resource compiler, and Wine to run what it builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QXLANG_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QXLANG_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QXLANG_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QXLANG_MINGW_TRIPLE}-windres)

# A host project adds its own roots (an install prefix of QXLANG, say) with
# -DCMAKE_FIND_ROOT_PATH=...; the toolchain's own comes after them.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QXLANG_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
