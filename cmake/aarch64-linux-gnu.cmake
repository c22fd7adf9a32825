# Cross toolchain for the portable core and its unit tests on ARM64 Linux (the
# preset native-arm64): Debian's aarch64-linux-gnu g++, the same GCC as the
# native and the mingw-w64 builds, with its target libraries under
# /usr/aarch64-linux-gnu. CTest runs what it builds under qemu-aarch64 (user
# mode), so that the lookups, the indexes and the key rule run as ARM64 code.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(QXLANG_LINUX_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${QXLANG_LINUX_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QXLANG_LINUX_TRIPLE}-g++)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QXLANG_LINUX_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${QXLANG_LINUX_TRIPLE})
