// The 85 bitmaps of the edition, read as a host reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "picture_resources.h"
#include "same_pictures.h"

namespace {

using qx::test::dib_stride;
using qx::test::library;
using qx::test::read_at;
using qx::test::resource_bytes;
using qx::test::table_colour;

// The expected header values of one bitmap. The raw-resource test and the loader test both walk
// these rows, so a changed picture needs its row changed too.
struct BitmapFormat {
    unsigned id;
    LONG width, height;
    WORD bits;
    // The entries actually stored, which can be fewer than the depth allows: 11 for the 8-bit
    // bitmap 394, 7 for the 4-bit 418, and 0 for the 24-bit ones, which have no table.
    unsigned table;  // colour-table entries
};

// The bitmaps whose format the host relies on, then the edition's others.
constexpr BitmapFormat kBitmaps[] = {
    {390, 16, 16, 24, 0}, {391, 16, 16, 24, 0}, {392, 16, 16, 24, 0}, {393, 16, 16, 24, 0},
    {394, 16, 16, 8, 11}, {395, 338, 74, 8, 256}, {396, 16, 16, 8, 256}, {397, 16, 16, 8, 256},
    {398, 16, 16, 8, 256}, {399, 149, 33, 8, 256}, {400, 16, 16, 8, 256}, {401, 16, 16, 8, 256},
    {402, 16, 16, 8, 256}, {403, 613, 372, 8, 256}, {404, 26, 1, 8, 256}, {405, 25, 23, 8, 256},
    {406, 25, 23, 8, 256}, {407, 25, 23, 8, 256}, {408, 25, 23, 8, 256}, {409, 25, 2, 8, 256},
    {411, 166, 29, 8, 256}, {412, 338, 74, 8, 256}, {413, 59, 67, 24, 0}, {414, 59, 67, 24, 0},
    {415, 59, 67, 24, 0}, {416, 59, 67, 24, 0}, {417, 42, 22, 8, 256}, {418, 42, 22, 4, 7},
    {419, 42, 22, 8, 256}, {420, 42, 22, 8, 256}, {486, 29, 25, 8, 256}, {534, 29, 20, 4, 16},
    {535, 32, 23, 4, 16}, {539, 32, 32, 24, 0}, {540, 32, 32, 24, 0}, {541, 32, 32, 24, 0},
    {542, 3, 1, 24, 0}, {562, 51, 22, 4, 16}, {584, 613, 372, 8, 256},

    {585, 613, 372, 8, 256}, {613, 32, 32, 8, 256}, {614, 32, 32, 8, 256}, {615, 32, 32, 8, 256},
    {616, 32, 32, 8, 256}, {617, 32, 32, 8, 256}, {618, 32, 32, 8, 256}, {619, 32, 32, 8, 256},
    {631, 59, 67, 24, 0}, {706, 16, 16, 8, 256}, {707, 16, 16, 8, 256}, {810, 16, 16, 8, 256},
    {811, 16, 16, 8, 256}, {812, 16, 16, 8, 256}, {813, 16, 16, 8, 256}, {893, 32, 32, 8, 256},
    {894, 32, 32, 8, 256}, {895, 32, 32, 8, 256}, {896, 32, 32, 8, 256}, {922, 149, 33, 8, 256},
    {976, 32, 32, 8, 256}, {980, 32, 32, 8, 256}, {1222, 24, 24, 8, 256}, {1223, 24, 24, 8, 256},
    {1224, 24, 24, 8, 256}, {1225, 24, 24, 8, 256}, {1230, 24, 24, 8, 256}, {1231, 24, 24, 8, 256},
    {1232, 24, 24, 8, 256}, {1233, 24, 24, 8, 256}, {1234, 48, 48, 8, 256}, {1235, 48, 48, 8, 256},
    {1236, 48, 48, 8, 256}, {1237, 48, 48, 8, 256}, {1238, 24, 24, 8, 256}, {1239, 24, 24, 8, 256},
    {1240, 24, 24, 8, 256}, {1241, 24, 24, 8, 256}, {1246, 24, 24, 8, 256}, {1247, 24, 24, 8, 256},
    {1248, 24, 24, 8, 256}, {1249, 24, 24, 8, 256}, {1254, 24, 24, 8, 256}, {1255, 24, 24, 8, 256},
    {1256, 64, 64, 8, 256}, {1257, 64, 64, 8, 256},
};
// A row added or dropped stops the build until this count is changed with it.
static_assert(std::size(kBitmaps) == 85);

TEST(PictureBitmaps, RawHeadersGiveFormatAndColourTable) {
    for (const BitmapFormat& f : kBitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(f.id));
        auto dib = resource_bytes(RT_BITMAP, f.id);
        // Keeps the header read below inside the resource. An ASSERT leaves the whole test, so the
        // bitmaps after a failing one go unchecked in that run.
        ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
        auto h = read_at<BITMAPINFOHEADER>(dib, 0);
        EXPECT_EQ(h.biSize, 40u) << "a packed DIB begins with its information header, no file header";
        EXPECT_EQ(h.biWidth, f.width);
        EXPECT_EQ(h.biHeight, f.height) << "positive: rows bottom-up";
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biBitCount, f.bits);
        EXPECT_EQ(h.biCompression, DWORD{BI_RGB});
        // In a DIB of 8 bits or fewer, biClrUsed 0 stands for the full table, so 8 bits give 1 <<
        // 8 = 256 entries, while 394 must state its 11 itself. Above 8 bits no table is expected,
        // whatever biClrUsed says.
        unsigned table = f.bits > 8 ? 0 : (h.biClrUsed ? h.biClrUsed : 1u << f.bits);
        EXPECT_EQ(table, f.table);
        // Header, table and padded rows must account for every byte. Bitmap 404 is 26 pixels wide
        // at 8 bits, so its one row is padded to 28 bytes: 40 + 4 * 256 + 28 = 1092.
        EXPECT_EQ(dib.size(), 40 + 4 * table + dib_stride(f.width, f.bits) * f.height);
    }
}

TEST(PictureBitmaps, EveryBitmapLoadsWithItsSizeAndDepth) {
    for (const BitmapFormat& f : kBitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(f.id));
        // LR_CREATEDIBSECTION keeps the depth stored in the resource; without it the loader may
        // convert to the display's format and the depth check below would judge the screen. The
        // two zeros ask for the stored size.
        auto bitmap = static_cast<HBITMAP>(
            LoadImageW(library(), MAKEINTRESOURCEW(f.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(bitmap, nullptr);
        DIBSECTION section{};
        // GetObjectW fills a whole DIBSECTION only for a DIB section; for another bitmap it
        // returns the smaller size of a BITMAP, so this also proves the kind of handle.
        ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), int(sizeof section));
        EXPECT_EQ(section.dsBm.bmWidth, f.width);
        EXPECT_EQ(section.dsBm.bmHeight, f.height);
        EXPECT_EQ(section.dsBm.bmBitsPixel, f.bits);
        DeleteObject(bitmap);
    }
}

TEST(PictureBitmaps, FourBitPicturesUseTheStandardTable) {
    // 418 has 4 bits as well but is left out: with 7 table entries, indices 7 to 15 would read its
    // pixels as colours.
    for (unsigned id : {534u, 535u, 562u}) {
        auto dib = resource_bytes(RT_BITMAP, id);
        for (size_t i = 0; i < 16; ++i) EXPECT_EQ(table_colour(dib, i), qx::test::kStandard16[i]) << id << " entry " << i;
    }
}

// The thin line pieces hold exactly their stated pixels.
TEST(PictureBitmaps, LinePiecesHoldTheirPixels) {
    // Valid only for 8-bit bitmaps with a full table: 40 bytes of header and 1024 of table (256
    // entries of 4 bytes) come before the pixels. Row 0 is the bottom one, so pixel 0 of row 1 in
    // bitmap 409, with its stride of 28, is byte 40 + 1024 + 28 = 1092.
    auto colour8 = [](std::span<const BYTE> dib, LONG x, LONG row_from_bottom, LONG width) {
        BYTE index = dib[40 + 1024 + row_from_bottom * dib_stride(width, 8) + x];
        return table_colour(dib, index);
    };
    auto line = resource_bytes(RT_BITMAP, 404);
    for (LONG x = 0; x < 25; ++x) EXPECT_EQ(colour8(line, x, 0, 26), 0x808080u) << x;
    EXPECT_EQ(colour8(line, 25, 0, 26), 0xFFFFFFu);

    auto etched = resource_bytes(RT_BITMAP, 409);  // bottom row stored first
    EXPECT_EQ(colour8(etched, 0, 1, 25), 0x808080u);
    for (LONG x = 1; x < 25; ++x) EXPECT_EQ(colour8(etched, x, 1, 25), 0x000000u) << x;
    for (LONG x = 0; x < 25; ++x) EXPECT_EQ(colour8(etched, x, 0, 25), 0xFFFFFFu) << x;

    auto dots = resource_bytes(RT_BITMAP, 542);
    ASSERT_EQ(dots.size(), 40u + 12u) << "one row of 9 bytes, padded to 12";
    // Covers the three black pixels (9 bytes) and the 3 padding bytes after them.
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(dots[40 + i], 0) << i;
}

// A bitmap's pixels as the loader gives them, whatever its depth and table:
// its size, then 32-bit colours row by row from the top.
std::vector<DWORD> pixels_of(unsigned id) {
    auto bitmap = static_cast<HBITMAP>(LoadImageW(library(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // An empty result means failure. Callers check for it before indexing, and because two
    // failures would compare equal.
    if (bitmap == nullptr) return {};
    BITMAP bm{};
    GetObjectW(bitmap, sizeof bm, &bm);
    // The size goes in front so that pictures of different shape never compare equal: a plain 2 by
    // 8 and a plain 4 by 4 both have 16 pixels. Pixel (x, y) is at 2 + y * width + x.
    std::vector<DWORD> out(2 + size_t(bm.bmWidth) * bm.bmHeight);
    out[0] = DWORD(bm.bmWidth);
    out[1] = DWORD(bm.bmHeight);
    BITMAPINFO info{};
    // The negative height asks for rows from the top. At 32 bits each pixel fills one DWORD, so
    // rows need no padding and fit the vector exactly.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), bm.bmWidth, -bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    int rows = GetDIBits(dc, bitmap, 0, UINT(bm.bmHeight), out.data() + 2, &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    DeleteObject(bitmap);
    // Fewer rows than asked would leave zeros that pass for black pixels.
    if (rows != bm.bmHeight) return {};
    return out;
}

// The order within a listed pair does not matter.
bool alike_on_purpose(unsigned a, unsigned b) {
    return std::ranges::any_of(qx::art::kSameBitmaps, [&](const qx::art::SamePicture& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
}

// No two bitmaps are the same picture, unless the art source lists the pair;
// and every listed pair really is alike.
TEST(PictureBitmaps, NoTwoAreTheSamePictureUnlessListed) {
    std::map<std::vector<DWORD>, unsigned> first_with;
    for (const BitmapFormat& f : kBitmaps) {
        auto pixels = pixels_of(f.id);
        ASSERT_FALSE(pixels.empty()) << "bitmap " << f.id;
        // The map keeps the first bitmap with given pixels, and later ones are compared with that
        // one alone. If three are alike, the list needs the first with the second and the first
        // with the third.
        auto [at, fresh] = first_with.emplace(pixels, f.id);
        if (!fresh && !alike_on_purpose(at->second, f.id)) {
            ADD_FAILURE() << "bitmaps " << at->second << " and " << f.id << " are the same picture";
        }
    }
    // The reverse check: an entry goes stale when one picture of its pair is redrawn.
    for (const qx::art::SamePicture& p : qx::art::kSameBitmaps) {
        EXPECT_EQ(pixels_of(p.first), pixels_of(p.second)) << p.first << " and " << p.second;
    }
}

// A pressed button shows the raised (or, on the flat toolbar, the resting)
// face's glyph one pixel down and right, in the same colours: only the bevel
// changes. Compared within the bevel, so a glyph that strays into the edge of
// either face, or changes between the two, shows up here.
TEST(PictureBitmaps, PressedFacesShowTheRaisedGlyphOnePixelOn) {
    struct Pair {
        unsigned raised, pressed;
        LONG bevel;  // pixels of edge on each side
    };
    constexpr Pair kPairs[] = {
        {398, 396, 2}, {402, 400, 2}, {406, 405, 2}, {408, 407, 2}, {417, 418, 2}, {419, 420, 2},
        {1222, 1223, 1}, {1230, 1231, 1}, {1238, 1239, 1}, {1246, 1247, 1}, {1254, 1255, 1},
    };
    for (const Pair& p : kPairs) {
        SCOPED_TRACE("bitmaps " + std::to_string(p.raised) + " and " + std::to_string(p.pressed));
        auto up = pixels_of(p.raised);
        auto down = pixels_of(p.pressed);
        ASSERT_FALSE(up.empty());
        ASSERT_FALSE(down.empty());
        ASSERT_EQ(up[0], down[0]);
        ASSERT_EQ(up[1], down[1]);
        LONG w = LONG(up[0]), h = LONG(up[1]);
        auto at = [w](const std::vector<DWORD>& px, LONG x, LONG y) { return px[2 + size_t(y) * w + x]; };
        int differing = 0;
        // Coordinates are those of the raised face. The further - 1 keeps the shifted pixel inside
        // the pressed face's bevel: at 24 pixels with a bevel of 1, x runs from 1 to 21 and is
        // compared with 2 to 22, leaving column 23, the edge, alone.
        for (LONG y = p.bevel; y < h - p.bevel - 1; ++y) {
            for (LONG x = p.bevel; x < w - p.bevel - 1; ++x) {
                if (at(up, x, y) != at(down, x + 1, y + 1)) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
        // Without this, two copies of one plain face would pass the comparison above.
        EXPECT_NE(up, down) << "the bevel tells the two apart";
    }
}

// Whether colour p lies between the key and q, short of both (within a few
// steps of each channel): a pixel smoothed into the key colour.
bool blend_of(DWORD p, DWORD key, DWORD q) {
    constexpr int kTolerance = 10;
    auto channel = [](DWORD c, int shift) { return int((c >> shift) & 0xFF); };
    double t_sum = 0;
    int counted = 0;
    for (int shift : {16, 8, 0}) {
        int pc = channel(p, shift), kc = channel(key, shift), qc = channel(q, shift);
        // Where key and q hardly differ, the channel cannot tell how far p lies between them, and
        // dividing by the difference could divide by zero. Here p only has to stay near the key
        // too.
        if (std::abs(qc - kc) <= kTolerance) {
            if (std::abs(pc - kc) > kTolerance) return false;
            continue;
        }
        // The share of the way from key to q. For key 0xFF00FF, q 0x000000 and p 0x800080, red and
        // blue each give (128 - 255) / (0 - 255), about 0.5, and green is skipped, so p counts as
        // a blend.
        t_sum += double(pc - kc) / (qc - kc);
        ++counted;
    }
    // Key and q are nearly the same colour, so nothing lies between them.
    if (counted == 0) return false;
    double t = t_sum / counted;
    if (t <= 0.05 || t >= 0.95) return false;
    // The mean alone can mislead, so each channel must also fit it. With key 0x00FF00, q 0xFFFFFF
    // and p 0xFFFF00, red gives 1 and blue 0, a mean of 0.5; that predicts a red of about 128, not
    // 255, so p is no blend.
    for (int shift : {16, 8, 0}) {
        int pc = channel(p, shift), kc = channel(key, shift), qc = channel(q, shift);
        if (std::abs(pc - (kc + t * (qc - kc))) > kTolerance) return false;
    }
    return true;
}

// The bitmaps on a key colour that a host masks (green or magenta) have no
// pixel blended toward the key: masked, such a pixel would leave a fringe of
// the key around the picture.
TEST(PictureBitmaps, KeyedBitmapsHaveNoPixelBlendedIntoTheKey) {
    struct Keyed {
        unsigned id;
        DWORD key;
    };
    constexpr DWORD kGreen = 0x00FF00, kMagenta = 0xFF00FF;
    constexpr Keyed kKeyed[] = {{392, kMagenta}, {393, kMagenta}, {399, kGreen}, {486, kGreen},
                                {534, kMagenta}, {535, kMagenta}, {539, kGreen}, {540, kGreen},
                                {541, kGreen},   {562, kMagenta}};
    for (const Keyed& k : kKeyed) {
        auto px = pixels_of(k.id);
        ASSERT_FALSE(px.empty()) << "bitmap " << k.id;
        const LONG w = LONG(px[0]), h = LONG(px[1]);
        // Drops the top byte, which is no part of the colour, so that pixels compare equal to the
        // keys.
        auto at = [&](LONG x, LONG y) { return px[2 + size_t(y) * w + x] & 0xFFFFFF; };
        int blended = 0, keys = 0;
        for (LONG y = 0; y < h; ++y) {
            for (LONG x = 0; x < w; ++x) {
                DWORD p = at(x, y);
                if (p == k.key) {
                    ++keys;
                    continue;
                }
                bool by_key = false;
                std::vector<DWORD> around;
                for (LONG dy = -1; dy <= 1; ++dy) {
                    for (LONG dx = -1; dx <= 1; ++dx) {
                        // Leaves out the pixel itself and stops at the borders, so a corner pixel
                        // has three neighbours.
                        if ((dx || dy) && x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) {
                            DWORD q = at(x + dx, y + dy);
                            by_key = by_key || q == k.key;
                            around.push_back(q);
                        }
                    }
                }
                // A pixel counts when it touches the key and lies between the key and another
                // neighbour's colour. The first two conditions only save work: blend_of answers
                // false for a q equal to the key or to p.
                auto smoothed = [&](DWORD q) { return q != k.key && q != p && blend_of(p, k.key, q); };
                if (by_key && std::ranges::any_of(around, smoothed)) ++blended;
            }
        }
        // With no key pixel in the picture, by_key would stay false and the blend check would pass
        // without testing anything.
        EXPECT_GT(keys, 0) << "bitmap " << k.id << " shows its key as its ground";
        EXPECT_EQ(blended, 0) << "bitmap " << k.id;
    }
}

}  // namespace
