// Reads the edition's picture resources as raw bytes, the way the platform's
// loaders find them: by type, identifier and the edition's language.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "edition_under_test.h"
#include <span>

#include "loaded_library.h"
#include "module_resources.h"

namespace qx::test {

// The resource's bytes, empty when the set lacks it; `type` is an RT_* constant.
inline std::span<const BYTE> resource_bytes(const qx::res::ResourceName& type, LPCWSTR id) {
    return qx::res::resource_bytes(library(), type, id, kEditionLanguage);
}

inline std::span<const BYTE> resource_bytes(const qx::res::ResourceName& type, unsigned id) {
    return resource_bytes(type, MAKEINTRESOURCEW(id));
}

template <typename T>
T read_at(std::span<const BYTE> bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The platform's standard 16-colour table as stored: blue, green, red, zero.
inline constexpr uint32_t kStandard16[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Colour-table entry i of a DIB with a 40-byte header, as 0xRRGGBB.
inline uint32_t table_colour(std::span<const BYTE> dib, size_t i) {
    const BYTE* e = dib.data() + sizeof(BITMAPINFOHEADER) + 4 * i;
    return (uint32_t{e[2]} << 16) | (uint32_t{e[1]} << 8) | e[0];
}

inline size_t dib_stride(LONG width, WORD bits) { return ((size_t(width) * bits + 31) / 32) * 4; }

}  // namespace qx::test
