// The six group cursors and their images, read as a host reads them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "picture_ids.h"
#include "picture_resources.h"

namespace {

using qx::test::library;
using qx::test::read_at;
using qx::test::resource_bytes;
using qx::test::table_colour;

// Each group cursor with its image and hot spot, as the art numbers them.
using qx::art::GroupCursor;
using qx::art::kGroupCursors;

#pragma pack(push, 2)
struct CursorEntry {
    WORD width, height, planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)
static_assert(sizeof(CursorEntry) == 14);

// The image that a group cursor names, or 0.
unsigned image_of(unsigned group) {
    auto dir = resource_bytes(RT_GROUP_CURSOR, group);
    if (dir.size() != 20 || read_at<WORD>(dir, 0) != 0 || read_at<WORD>(dir, 2) != 2 || read_at<WORD>(dir, 4) != 1) {
        return 0;
    }
    auto e = read_at<CursorEntry>(dir, 6);
    auto image = resource_bytes(RT_CURSOR, e.id);
    EXPECT_EQ(e.width, 32);
    EXPECT_EQ(e.height, 64);
    EXPECT_EQ(e.planes, 1);
    EXPECT_EQ(e.bits, 4);
    EXPECT_EQ(e.bytes, image.size());
    return e.id;
}

// The numbers of every resource of one type in the loaded library (0 for a
// resource named by a string).
std::set<unsigned> numbers_of(const qx::res::ResourceName& type) {
    std::set<unsigned> numbers;
    for (const qx::res::Resource& r : qx::res::enumerate_resources(library())) {
        if (r.type == type) numbers.insert(r.name.is_number() ? r.name.number : 0u);
    }
    return numbers;
}

// The set holds the art's group cursors and their images and no others, and
// each group names the image numbered for it.
TEST(PictureCursors, EachGroupNamesTheImageNumberedForIt) {
    std::set<unsigned> groups, images;
    for (const GroupCursor& c : kGroupCursors) {
        EXPECT_EQ(image_of(c.id), c.image) << "group cursor " << c.id;
        groups.insert(c.id);
        images.insert(c.image);
    }
    EXPECT_EQ(numbers_of(RT_GROUP_CURSOR), groups);
    EXPECT_EQ(numbers_of(RT_CURSOR), images);
}

TEST(PictureCursors, ImagesHaveTheFixedFormat) {
    for (const GroupCursor& c : kGroupCursors) {
        SCOPED_TRACE("cursor image " + std::to_string(c.image));
        auto image = resource_bytes(RT_CURSOR, c.image);
        ASSERT_EQ(image.size(), 748u);
        EXPECT_EQ(read_at<WORD>(image, 0), c.hot_x);
        EXPECT_EQ(read_at<WORD>(image, 2), c.hot_y);
        auto dib = image.subspan(4);
        auto h = read_at<BITMAPINFOHEADER>(dib, 0);
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biWidth, 32);
        EXPECT_EQ(h.biHeight, 64);
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biBitCount, 4);
        EXPECT_EQ(h.biCompression, DWORD{BI_RGB});
        EXPECT_TRUE(h.biClrUsed == 0 || h.biClrUsed == 16);
        for (size_t i = 0; i < 16; ++i) EXPECT_EQ(table_colour(dib, i), qx::test::kStandard16[i]) << "entry " << i;
    }
}

// A set mask bit over a colour other than index 0 would invert the screen.
TEST(PictureCursors, NoPixelInverts) {
    for (const GroupCursor& c : kGroupCursors) {
        const unsigned id = c.image;
        auto dib = resource_bytes(RT_CURSOR, id).subspan(4);
        const BYTE* colour = dib.data() + 40 + 64;
        const BYTE* mask = colour + 512;
        int inverting = 0, painted = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                bool clear = mask[y * 4 + x / 8] & (0x80 >> (x % 8));
                unsigned index = (colour[y * 16 + x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
                if (clear && index != 0) ++inverting;
                if (!clear) ++painted;
            }
        }
        EXPECT_EQ(inverting, 0) << "cursor image " << id;
        EXPECT_GT(painted, 0) << "cursor image " << id;
    }
}

TEST(PictureCursors, EveryGroupLoadsWithItsHotSpot) {
    for (const GroupCursor& c : kGroupCursors) {
        SCOPED_TRACE("group cursor " + std::to_string(c.id));
        auto cursor = static_cast<HCURSOR>(LoadImageW(library(), MAKEINTRESOURCEW(c.id), IMAGE_CURSOR, 32, 32, 0));
        ASSERT_NE(cursor, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(cursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, c.hot_x);
        EXPECT_EQ(info.yHotspot, c.hot_y);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyCursor(cursor);
    }
}

// The cursors carry none of the colours that speak only through a meaning of
// the icons' picture language: maroon (the bound edge), red (off), yellow (a
// sheet of another kind), olive (the gold star). A pointer means none of them.
TEST(PictureCursors, NoColourThatMeansSomethingElse) {
    constexpr unsigned kMaroon = 1, kOlive = 3, kRed = 9, kYellow = 11;
    for (const GroupCursor& c : kGroupCursors) {
        auto dib = resource_bytes(RT_CURSOR, c.image).subspan(4);
        const BYTE* colour = dib.data() + 40 + 64;
        const BYTE* mask = colour + 512;
        int speaking = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                bool clear = mask[y * 4 + x / 8] & (0x80 >> (x % 8));
                unsigned index = (colour[y * 16 + x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
                if (!clear && (index == kMaroon || index == kOlive || index == kRed || index == kYellow)) ++speaking;
            }
        }
        EXPECT_EQ(speaking, 0) << "cursor image " << c.image;
    }
}

}  // namespace
