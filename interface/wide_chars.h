// The platform's wide characters and the portable char16_t strings of the
// core are the same 16-bit code units under two type names: WCHAR is wchar_t,
// and on Windows wchar_t is 16 bits wide. These are the only conversions
// between the two; the DLL, the sample host, the tests and the benchmark of the
// real DLL all use them.
#pragma once

namespace qx {

static_assert(sizeof(wchar_t) == sizeof(char16_t) && alignof(wchar_t) == alignof(char16_t),
              "the platform's wide characters are 16-bit code units");

inline const char16_t* as_u16(const wchar_t* text) noexcept { return reinterpret_cast<const char16_t*>(text); }
inline char16_t* as_u16(wchar_t* text) noexcept { return reinterpret_cast<char16_t*>(text); }
inline const wchar_t* as_wide(const char16_t* text) noexcept { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* as_wide(char16_t* text) noexcept { return reinterpret_cast<wchar_t*>(text); }

}  // namespace qx
