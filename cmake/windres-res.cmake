# The resource set as a .res file instead of a COFF object (the ARM64 build,
# cmake/zig-aarch64-windows.cmake): the linker takes it as it is.
set(CMAKE_RC_COMPILE_OBJECT "<CMAKE_RC_COMPILER> -O res <DEFINES> <INCLUDES> <FLAGS> <SOURCE> <OBJECT>")
