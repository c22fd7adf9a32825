// Places a constant table in a named section of its own in the Windows image,
// so that the icon rule tables can be found and measured in the loaded module.
// Elsewhere the placement does not matter and is left to the compiler.
#pragma once

#if defined(_WIN32) && defined(__GNUC__)
#define QX_SECTION(name) __attribute__((section(name)))
#else
#define QX_SECTION(name)
#endif
