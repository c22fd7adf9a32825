/*
 * Reads the headers of icon, cursor and bitmap resources and has the platform draw their pixels
 * into an Image. The format readers work on the raw bytes, and the format they give sets the size
 * at which icons and cursors are created and drawn. Those two go through draw_with_alpha, which
 * recovers transparency from two drawings, while bitmaps are read directly and made opaque.
 * Platform handles are released here, and refusals are reported as HostError.
 */
#include "image_renderer.h"

#include <algorithm>
#include <cstring>

#include "host_error.h"
#include "text.h"
#include "window_capture.h"

namespace qxhost {
namespace {

// Copies the value out, since a resource offset need not be aligned for T. Header fields read this
// way are checked against the end of the bytes, so a truncated resource throws.
template <typename T>
T read(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + sizeof(T) > bytes.size()) throw HostError("a resource ends inside its header");
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The 24 bytes cover the signature (8), the first chunk's length and type (8), and the width and
// height at 16 and 20 that read_image_format takes next.
bool is_png(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 24 && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

// Does no range check of its own; is_png has already assured the bytes it is used on.
std::uint32_t big_endian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

// The leading size field tells the old core header from the newer ones, which all begin with the
// fields of BITMAPINFOHEADER. With a mask, the stored height covers both planes: an icon of 32 by
// 32 says 64, which is halved to 32.
PictureFormat dib_format(std::span<const std::uint8_t> bytes, bool with_mask) {
    PictureFormat format;
    auto size = read<DWORD>(bytes, 0);
    if (size == sizeof(BITMAPCOREHEADER)) {
        auto core = read<BITMAPCOREHEADER>(bytes, 0);
        format.width = core.bcWidth;
        format.height = core.bcHeight;
        format.bit_count = core.bcBitCount;
        // Up to 8 bits the pixels index a palette, so 4 bits give 16 colours and 8 give 256;
        // deeper images have none and report 0.
        format.colours = core.bcBitCount <= 8 ? 1 << core.bcBitCount : 0;
    } else {
        auto info = read<BITMAPINFOHEADER>(bytes, 0);
        format.width = info.biWidth;
        // A negative height marks rows stored from the top down; the picture's height is its
        // absolute value.
        format.height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
        format.bit_count = info.biBitCount;
        // A stated palette size wins over the one implied by the bit count, as a palette may be
        // shorter than full.
        format.colours = info.biClrUsed != 0 ? int(info.biClrUsed) : (info.biBitCount <= 8 ? 1 << info.biBitCount : 0);
    }
    // Icon and cursor images count the colour plane and the mask plane.
    if (with_mask) format.height /= 2;
    return format;
}

// Draws on black and on white and recovers the alpha from the difference:
// masked, alpha-blended and opaque pixels all come out as the user sees them.
Image draw_with_alpha(HICON icon, int width, int height) {
    DibCanvas black(width, height), white(width, height);
    std::fill(white.pixels, white.pixels + std::size_t(width) * height, 0x00FFFFFFu);
    DrawIconEx(black.dc, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    DrawIconEx(white.dc, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    // Drawing calls may still be queued, and the pixels below are read straight from memory.
    GdiFlush();
    Image image(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        std::uint32_t b = black.pixels[i], w = white.pixels[i];
        // On white a pixel gains 255 minus alpha over its value on black. For a red of 200 at
        // alpha 128, black shows 100 and white 227: the spread is 127 and the alpha 128. A pixel
        // that inverts the screen is lighter on black than on white, so its spread stays 0 and it
        // comes out opaque.
        int spread = 0;
        for (int shift = 0; shift < 24; shift += 8)
            spread = std::max(spread, int((w >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        int alpha = 255 - std::clamp(spread, 0, 255);
        std::uint32_t pixel = std::uint32_t(alpha) << 24;
        // The drawing on black holds colour times alpha, so dividing restores the straight colour:
        // 100 * 255 / 128 gives 199, one off 200 through rounding. Fully transparent pixels stay 0
        // and avoid a division by zero, and the cap at 255 keeps rounding from spilling into the
        // next channel.
        if (alpha != 0)
            for (int shift = 0; shift < 24; shift += 8)
                pixel |= std::uint32_t(std::min(255, int((b >> shift) & 0xFF) * 255 / alpha)) << shift;
        image.pixels[i] = pixel;
    }
    return image;
}

}  // namespace

// Gives text such as "32 × 32, 4 bits, 16 colours". A PNG stops after its size, because its bit
// count and colours are not read.
std::string PictureFormat::describe() const {
    std::string text = std::to_string(width) + " × " + std::to_string(height);
    if (png) return text + ", PNG";
    text += ", " + std::to_string(bit_count) + (bit_count == 1 ? " bit" : " bits");
    if (colours != 0) text += ", " + std::to_string(colours) + " colours";
    return text;
}

// The directory has a 6-byte header with the count at 4, then entries of 14 bytes, so entry 2
// starts at 34. A count that promises more entries than the bytes hold throws in read.
std::vector<DirectoryEntry> read_group_directory(std::span<const std::uint8_t> bytes, bool cursor) {
    auto count = read<WORD>(bytes, 4);
    std::vector<DirectoryEntry> entries;
    for (WORD i = 0; i < count; ++i) {
        std::size_t at = 6 + std::size_t(i) * 14;
        DirectoryEntry entry;
        if (cursor) {
            // Cursor entries store 16-bit sizes, with the height covering both planes, so 32 by 64
            // means 32 by 32.
            entry.width = read<WORD>(bytes, at);
            entry.height = read<WORD>(bytes, at + 2) / 2;
        } else {
            // Icon sizes are single bytes, in which 256 does not fit and is written as 0.
            entry.width = read<BYTE>(bytes, at) == 0 ? 256 : read<BYTE>(bytes, at);
            entry.height = read<BYTE>(bytes, at + 1) == 0 ? 256 : read<BYTE>(bytes, at + 1);
        }
        entry.bit_count = read<WORD>(bytes, at + 6);
        entry.image_id = read<WORD>(bytes, at + 12);
        entries.push_back(entry);
    }
    return entries;
}

// The bytes must begin with the image itself. A cursor resource has its hot spot in front, which
// has to be skipped before this call, though render_cursor_image wants it kept.
PictureFormat read_image_format(std::span<const std::uint8_t> bytes) {
    if (is_png(bytes)) {
        PictureFormat format;
        format.png = true;
        format.width = int(big_endian(bytes, 16));
        format.height = int(big_endian(bytes, 20));
        return format;
    }
    return dib_format(bytes, true);
}

PictureFormat read_bitmap_format(std::span<const std::uint8_t> bytes) { return dib_format(bytes, false); }

// The icon is created and drawn at the size from the format, so no scaling blurs the pixels.
Image render_icon_image(std::span<const std::uint8_t> bytes, const PictureFormat& format) {
    HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(bytes.data()), DWORD(bytes.size()), TRUE, 0x00030000,
                                          format.width, format.height, LR_DEFAULTCOLOR);
    if (icon == nullptr) throw HostError("the platform does not accept the icon image: " + system_message(GetLastError()));
    Image image = draw_with_alpha(icon, format.width, format.height);
    DestroyIcon(icon);
    return image;
}

RenderedCursor render_cursor_image(std::span<const std::uint8_t> bytes, const PictureFormat& format) {
    // The platform's loader takes the cursor image with its hot spot in front.
    HCURSOR cursor = reinterpret_cast<HCURSOR>(CreateIconFromResourceEx(
        const_cast<BYTE*>(bytes.data()), DWORD(bytes.size()), FALSE, 0x00030000, format.width, format.height, LR_DEFAULTCOLOR));
    if (cursor == nullptr) throw HostError("the platform does not accept the cursor image: " + system_message(GetLastError()));
    RenderedCursor rendered;
    rendered.image = draw_with_alpha(cursor, format.width, format.height);
    ICONINFO info{};
    // GetIconInfo hands over fresh copies of the bitmaps, which the caller must delete. A
    // monochrome cursor has no colour bitmap, hence the null checks.
    if (GetIconInfo(cursor, &info)) {
        rendered.hot_spot = {LONG(info.xHotspot), LONG(info.yHotspot)};
        if (info.hbmMask) DeleteObject(info.hbmMask);
        if (info.hbmColor) DeleteObject(info.hbmColor);
    }
    DestroyCursor(cursor);
    return rendered;
}

Image render_bitmap(HMODULE library, const ResourceName& name) {
    // Zero sizes ask for the bitmap's own dimensions, and the DIB section keeps its colours from
    // being converted to those of the screen.
    auto bitmap = static_cast<HBITMAP>(LoadImageW(library, name.raw(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap == nullptr) throw HostError("the platform does not load the bitmap: " + system_message(GetLastError()));
    BITMAP header{};
    GetObjectW(bitmap, sizeof(header), &header);
    Image image(header.bmWidth, header.bmHeight);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = header.bmWidth;
    // A negative height asks for the top row first, the order that Image keeps; a positive one
    // would turn the picture upside down.
    info.bmiHeader.biHeight = -header.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = GetDC(nullptr);
    // Rows of 32-bit pixels need no padding, so width times height values fill the vector exactly.
    int rows = GetDIBits(dc, bitmap, 0, UINT(header.bmHeight), image.pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(bitmap);
    if (rows != header.bmHeight) throw HostError("cannot read the bitmap's pixels");
    // The fourth byte carries no dependable alpha here, so it is set to 255 throughout; even a
    // bitmap with alpha values of its own comes out opaque.
    for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000u;
    return image;
}

}  // namespace qxhost
