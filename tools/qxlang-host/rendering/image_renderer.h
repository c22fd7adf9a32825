// Icons, cursors and bitmaps of the library drawn the way the platform draws
// them for the user, onto transparent pictures, with what their headers say.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "image.h"
#include "resource_inventory.h"

namespace qxhost {

// One entry of a group icon or group cursor directory.
struct DirectoryEntry {
    int width = 0, height = 0;  // as the directory states them
    int bit_count = 0;
    WORD image_id = 0;  // RT_ICON or RT_CURSOR identifier
};

std::vector<DirectoryEntry> read_group_directory(std::span<const std::uint8_t> bytes, bool cursor);

// The format that an icon or cursor image, or a bitmap, declares for itself.
struct PictureFormat {
    int width = 0, height = 0;
    int bit_count = 0;
    int colours = 0;  // colour-table entries; 0 without a table
    bool png = false;
    std::string describe() const;  // "32 × 32, 4 bits, 16 colours"
};

// `bytes` is an RT_ICON image, or an RT_CURSOR image after its hot spot.
PictureFormat read_image_format(std::span<const std::uint8_t> bytes);
PictureFormat read_bitmap_format(std::span<const std::uint8_t> bytes);

struct RenderedCursor {
    Image image;
    POINT hot_spot{};  // as the platform reports it for the loaded cursor
};

// Throw HostError when the platform does not accept the image.
Image render_icon_image(std::span<const std::uint8_t> bytes, const PictureFormat& format);
RenderedCursor render_cursor_image(std::span<const std::uint8_t> bytes, const PictureFormat& format);
Image render_bitmap(HMODULE library, const ResourceName& name);

}  // namespace qxhost
