// The group icons and icon images of the edition, read as a host reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "picture_ids.h"
#include "picture_resources.h"
#include "qxlang.h"
#include "same_pictures.h"

namespace {

using qx::res::ResourceName;
using qx::test::dib_stride;
using qx::test::library;
using qx::test::read_at;
using qx::test::resource_bytes;

#pragma pack(push, 2)
struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)
static_assert(sizeof(GroupEntry) == 14);

// A group icon as the art numbers it (picture_ids.h).
struct Group {
    ResourceName id;
    unsigned first_image, images;
};

std::vector<Group> all_groups() {
    std::vector<Group> groups;
    for (const qx::art::GroupIcon& g : qx::art::kGroupIcons) {
        ResourceName id = g.name ? ResourceName(std::wstring(g.name, g.name + std::strlen(g.name)))
                                 : ResourceName(static_cast<WORD>(g.id));
        groups.push_back({id, g.first_image, g.images});
    }
    return groups;
}

std::string shown(const ResourceName& name) {
    const std::wstring text = name.display();
    return std::string(text.begin(), text.end());
}

// The names of every resource of one type in the loaded library, as shown.
std::set<std::string> names_of(const ResourceName& type) {
    std::set<std::string> names;
    for (const qx::res::Resource& r : qx::res::enumerate_resources(library())) {
        if (r.type == type) names.insert(shown(r.name));
    }
    return names;
}

// The names in `a` that `b` lacks.
std::vector<std::string> only_in(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::vector<std::string> out;
    std::ranges::set_difference(a, b, std::back_inserter(out));
    return out;
}

std::vector<GroupEntry> entries_of(const Group& g) {
    auto dir = resource_bytes(RT_GROUP_ICON, g.id.raw());
    if (dir.size() < 6) return {};
    WORD count = read_at<WORD>(dir, 4);
    if (dir.size() != 6 + 14u * count || read_at<WORD>(dir, 0) != 0 || read_at<WORD>(dir, 2) != 1) return {};
    std::vector<GroupEntry> out(count);
    for (WORD i = 0; i < count; ++i) out[i] = read_at<GroupEntry>(dir, 6 + 14u * i);
    return out;
}

std::string name(const Group& g) { return shown(g.id); }

// The set holds the art's group icons and no other, and each directory names
// the images that the art numbered for its group, in order.
TEST(PictureIcons, GroupsAreTheArtsWithTheImagesNumberedForThem) {
    const auto groups = all_groups();
    std::set<std::string> expected;
    for (const Group& g : groups) expected.insert(name(g));
    const auto found = names_of(RT_GROUP_ICON);
    EXPECT_EQ(only_in(expected, found), std::vector<std::string>{}) << "the art's, missing from the library";
    EXPECT_EQ(only_in(found, expected), std::vector<std::string>{}) << "in the library, not the art's";
    for (const Group& g : groups) {
        std::vector<unsigned> named, numbered;
        for (const GroupEntry& e : entries_of(g)) named.push_back(e.id);
        for (unsigned i = 0; i < g.images; ++i) numbered.push_back(g.first_image + i);
        EXPECT_EQ(named, numbered) << "group icon " << name(g);
    }
}

// The icon images are those numbered 1 to kIconImages, each in one group.
TEST(PictureIcons, EveryImageBelongsToExactlyOneGroup) {
    std::map<unsigned, int> owners;
    for (const Group& g : all_groups()) {
        for (const GroupEntry& e : entries_of(g)) ++owners[e.id];
    }
    std::set<std::string> numbered;
    for (unsigned id = 1; id <= qx::art::kIconImages; ++id) {
        EXPECT_EQ(owners[id], 1) << "icon image " << id;
        numbered.insert(std::to_string(id));
    }
    EXPECT_EQ(owners.size(), qx::art::kIconImages);
    const auto found = names_of(RT_ICON);
    EXPECT_EQ(only_in(numbered, found), std::vector<std::string>{}) << "missing from the library";
    EXPECT_EQ(only_in(found, numbered), std::vector<std::string>{}) << "icon images beyond the numbered ones";
}

// Each entry states its image's true size, depth and length.
TEST(PictureIcons, DirectoryEntriesAgreeWithTheirImages) {
    for (const Group& g : all_groups()) {
        for (const GroupEntry& e : entries_of(g)) {
            SCOPED_TRACE("group " + name(g) + ", image " + std::to_string(e.id));
            auto image = resource_bytes(RT_ICON, e.id);
            ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
            auto h = read_at<BITMAPINFOHEADER>(image, 0);
            EXPECT_EQ(e.bytes, image.size());
            EXPECT_EQ(h.biSize, 40u);
            EXPECT_EQ(h.biWidth, e.width);
            EXPECT_EQ(h.biHeight, 2 * e.height);
            EXPECT_EQ(h.biPlanes, 1);
            EXPECT_EQ(e.planes, 1);
            EXPECT_EQ(h.biBitCount, e.bits);
            EXPECT_EQ(h.biCompression, DWORD{BI_RGB});
            EXPECT_EQ(e.colours, e.bits < 8 ? 1u << e.bits : 0u);
            size_t table = e.bits <= 8 ? (h.biClrUsed ? h.biClrUsed : 1u << e.bits) : 0;
            size_t expected = 40 + 4 * table + dib_stride(e.width, e.bits) * e.height + dib_stride(e.width, 1) * e.height;
            EXPECT_EQ(image.size(), expected);
        }
    }
}

TEST(PictureIcons, ImageFormatsAddUpToTheEdition) {
    std::map<std::pair<int, int>, int> formats;  // (size, bits) -> images
    for (const Group& g : all_groups()) {
        std::set<std::pair<int, int>> in_group;
        for (const GroupEntry& e : entries_of(g)) {
            ASSERT_EQ(e.width, e.height);
            ++formats[{e.width, e.bits}];
            EXPECT_TRUE(in_group.insert({e.width, e.bits}).second) << "group " << name(g) << " repeats a format";
        }
    }
    EXPECT_EQ((formats[{32, 4}]), 247);
    EXPECT_EQ((formats[{32, 1}]), 15);
    EXPECT_EQ((formats[{32, 8}]), 21);
    EXPECT_EQ((formats[{32, 24}]), 5);
    EXPECT_EQ((formats[{32, 32}]), 1);
    int small = 0, other = 0;
    std::set<int> small_depths;
    for (auto [format, n] : formats) {
        if (format.first == 16) {
            small += n;
            small_depths.insert(format.second);
        } else if (format.first != 32) {
            other += n;
        }
    }
    EXPECT_EQ(small, 5);
    EXPECT_EQ(small_depths, (std::set<int>{1, 4, 8, 24}));
    EXPECT_EQ(other, 3);
}

// Under a set mask bit the colour is zero, so the background shows through
// unchanged and no pixel inverts the screen; the corner is background.
TEST(PictureIcons, MasksMakeTheBackgroundTransparent) {
    for (const Group& g : all_groups()) {
        for (const GroupEntry& e : entries_of(g)) {
            SCOPED_TRACE("group " + name(g) + ", image " + std::to_string(e.id));
            auto image = resource_bytes(RT_ICON, e.id);
            auto h = read_at<BITMAPINFOHEADER>(image, 0);
            size_t table = e.bits <= 8 ? (h.biClrUsed ? h.biClrUsed : 1u << e.bits) : 0;
            const BYTE* colour = image.data() + 40 + 4 * table;
            size_t colour_stride = dib_stride(e.width, e.bits);
            const BYTE* mask = colour + colour_stride * e.height;
            size_t mask_stride = dib_stride(e.width, 1);
            int transparent = 0, painted = 0, inverting = 0;
            for (int y = 0; y < e.height; ++y) {
                for (int x = 0; x < e.width; ++x) {
                    bool clear = mask[y * mask_stride + x / 8] & (0x80 >> (x % 8));
                    unsigned bit_offset = x * e.bits;
                    const BYTE* p = colour + y * colour_stride + bit_offset / 8;
                    unsigned value = 0;
                    if (e.bits >= 8) {
                        for (int k = 0; k < e.bits / 8; ++k) value |= p[k];
                    } else {
                        value = (*p >> (8 - e.bits - bit_offset % 8)) & ((1u << e.bits) - 1);
                    }
                    bool black = e.bits >= 24 ? value == 0 : qx::test::table_colour(image, value) == 0;
                    if (clear) {
                        ++transparent;
                        if (!black) ++inverting;
                    } else {
                        ++painted;
                    }
                }
            }
            EXPECT_GT(transparent, 0);
            EXPECT_GT(painted, 0);
            EXPECT_EQ(inverting, 0);
            // Top-left pixel, stored in the last row.
            EXPECT_TRUE(mask[(e.height - 1) * mask_stride] & 0x80) << "corner is not transparent";
        }
    }
}

TEST(PictureIcons, EveryGroupLoadsAtEachSizeItsDirectoryLists) {
    HMODULE module = library();
    for (const Group& g : all_groups()) {
        for (const GroupEntry& e : entries_of(g)) {
            SCOPED_TRACE("group " + name(g) + ", " + std::to_string(e.width) + " px, " + std::to_string(e.bits) + " bits");
            auto icon = static_cast<HICON>(LoadImageW(module, g.id.raw(), IMAGE_ICON, e.width, e.height, 0));
            ASSERT_NE(icon, nullptr);
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(icon, &info));
            EXPECT_TRUE(info.fIcon);
            BITMAP bm{};
            GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
            EXPECT_EQ(bm.bmWidth, e.width);
            EXPECT_EQ(bm.bmHeight, info.hbmColor ? e.height : 2 * e.height);
            if (info.hbmColor) DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            DestroyIcon(icon);

            // And the image itself, whatever depth the loader would prefer.
            auto image = resource_bytes(RT_ICON, e.id);
            HICON direct = CreateIconFromResourceEx(const_cast<BYTE*>(image.data()), DWORD(image.size()), TRUE,
                                                    0x00030000, e.width, e.height, 0);
            EXPECT_NE(direct, nullptr);
            if (direct) DestroyIcon(direct);
        }
    }
}

// Every number of a group cursor also names one of the host's own icons: a
// group icon and a group cursor, told apart by their type alone, and an icon
// that neither the rule tables nor the page icon table name.
TEST(PictureIcons, EveryGroupCursorsNumberAlsoNamesAHostIcon) {
    const std::set<unsigned> rule_icons(qx::art::kRuleIcons.begin(), qx::art::kRuleIcons.end());
    for (const qx::art::GroupCursor& c : qx::art::kGroupCursors) {
        SCOPED_TRACE(c.id);
        auto icon = resource_bytes(RT_GROUP_ICON, c.id);
        auto cursor = resource_bytes(RT_GROUP_CURSOR, c.id);
        ASSERT_GE(icon.size(), 6u);
        ASSERT_GE(cursor.size(), 6u);
        EXPECT_EQ(read_at<WORD>(icon, 2), 1) << "not an icon directory";
        EXPECT_EQ(read_at<WORD>(cursor, 2), 2) << "not a cursor directory";
        EXPECT_EQ(rule_icons.count(c.id), 0u);
        EXPECT_NE(c.id, qx::art::kPageIcon);
    }
}

// Every icon that a row of either handed table names is a group icon of the
// library, found as a host finds it: by number, of type RT_GROUP_ICON.
TEST(PictureIcons, EveryIconTheHandedTablesNameIsAGroupIcon) {
    auto get = qx::test::resolve<QX_PFN_GetIconResourceTable>("GetIconResourceTable");
    ASSERT_NE(get, nullptr);
    std::set<const FeatureEntry*> tables;
    for (const wchar_t* any_keyword : {L"*QXOutputOrder", L"*QXPunchEdge"}) {
        const FeatureEntry* table = nullptr;
        uint16_t count = 0;
        ASSERT_EQ(get(0, 0, &table, &count, any_keyword), 0);
        ASSERT_NE(table, nullptr);
        ASSERT_GT(count, 0);
        tables.insert(table);
        for (uint16_t i = 0; i < count; ++i) {
            const std::wstring keyword(any_keyword);
            const HRSRC found =
                FindResourceW(library(), MAKEINTRESOURCEW(table[i].resourceId), qx::res::wide_type(RT_GROUP_ICON));
            EXPECT_NE(found, nullptr)
                << "row " << i << " of the table handed for " << std::string(keyword.begin(), keyword.end())
                << " names icon " << table[i].resourceId << ", which the library lacks";
        }
    }
    EXPECT_EQ(tables.size(), 2u) << "the two keywords were handed one table";
}

// What a group icon looks like where a host shows it: the 32 x 32 image the
// loader picks, drawn over white and over black so that the mask counts too.
std::vector<DWORD> drawn_at_32(LPCWSTR group) {
    auto icon = static_cast<HICON>(LoadImageW(library(), group, IMAGE_ICON, 32, 32, 0));
    if (icon == nullptr) return {};
    std::vector<DWORD> out;
    HDC dc = CreateCompatibleDC(nullptr);
    for (DWORD background : {0x00FFFFFFu, 0x00000000u}) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        auto* pixels = static_cast<DWORD*>(bits);
        std::fill(pixels, pixels + 32 * 32, background);
        HGDIOBJ old = SelectObject(dc, target);
        DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
        GdiFlush();
        out.insert(out.end(), pixels, pixels + 32 * 32);
        SelectObject(dc, old);
        DeleteObject(target);
    }
    DeleteDC(dc);
    DestroyIcon(icon);
    return out;
}

std::vector<DWORD> drawn_at_32(unsigned group) { return drawn_at_32(MAKEINTRESOURCEW(group)); }

bool alike_on_purpose(unsigned a, unsigned b) {
    return std::ranges::any_of(qx::art::kSameIcons, [&](const qx::art::SamePicture& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
}

// The options of one keyword tell themselves apart by their pictures: two
// different icons that the rule tables name for two different options of a
// keyword draw differently, unless the art source lists the pair. A default
// option (its name ends in "DEF") may share a sibling's picture, and two
// options naming the same icon are the tables' choice, not the art's.
TEST(PictureIcons, SiblingOptionsShowDifferentPictures) {
    auto get = qx::test::resolve<QX_PFN_GetIconResourceTable>("GetIconResourceTable");
    ASSERT_NE(get, nullptr);
    std::map<unsigned, std::vector<DWORD>> drawn;
    auto picture = [&](unsigned id) -> const std::vector<DWORD>& {
        auto it = drawn.find(id);
        if (it == drawn.end()) it = drawn.emplace(id, drawn_at_32(id)).first;
        return it->second;
    };
    int compared = 0;
    for (const wchar_t* any_keyword : {L"*QXOutputOrder", L"*QXPunchEdge"}) {
        const FeatureEntry* table = nullptr;
        uint16_t count = 0;
        ASSERT_EQ(get(0, 0, &table, &count, any_keyword), 0);
        ASSERT_NE(table, nullptr);
        // keyword -> option -> the icons its rows name
        std::map<std::wstring, std::map<std::wstring, std::set<unsigned>>> icons;
        for (uint16_t i = 0; i < count; ++i) {
            const FeatureEntry& row = table[i];
            std::wstring option(reinterpret_cast<const wchar_t*>(row.option));
            if (option.size() >= 3 && option.ends_with(L"DEF")) continue;
            icons[reinterpret_cast<const wchar_t*>(row.keyword)][option].insert(row.resourceId);
        }
        for (const auto& [keyword, options] : icons) {
            for (auto a = options.begin(); a != options.end(); ++a) {
                for (auto b = std::next(a); b != options.end(); ++b) {
                    for (unsigned x : a->second) {
                        for (unsigned y : b->second) {
                            if (x == y || alike_on_purpose(x, y)) continue;
                            SCOPED_TRACE(testing::Message() << "icons " << x << " and " << y);
                            ASSERT_FALSE(picture(x).empty());
                            ASSERT_FALSE(picture(y).empty());
                            ++compared;
                            EXPECT_NE(picture(x), picture(y))
                                << "the same picture for options \"" << std::string(a->first.begin(), a->first.end())
                                << "\" and \"" << std::string(b->first.begin(), b->first.end()) << "\" of "
                                << std::string(keyword.begin(), keyword.end());
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 0) << "no sibling options read from the tables";
}

// Every listed pair is a pair of icons the tables name and really alike;
// a stale entry would hide nothing and mislead.
TEST(PictureIcons, PairsListedAsAlikeAreAlike) {
    for (const qx::art::SamePicture& p : qx::art::kSameIcons) {
        EXPECT_EQ(drawn_at_32(p.first), drawn_at_32(p.second)) << p.first << " and " << p.second;
    }
}

// Pairs of group icons still known to show one picture while they are
// redrawn. Once a pair differs the test below fails until it leaves this list,
// so the list only shrinks.
const std::set<std::pair<std::string, std::string>> kStillAlike = {};

// No two group icons show the same picture where a host shows them, whatever
// names them: a user tells every icon from every other. Only the pairs that
// the art lists as alike on purpose may match.
TEST(PictureIcons, NoTwoGroupsShowTheSamePicture) {
    std::map<std::vector<DWORD>, std::string> first_with;
    std::set<std::pair<std::string, std::string>> alike;
    for (const Group& g : all_groups()) {
        auto picture = drawn_at_32(g.id.raw());
        ASSERT_FALSE(picture.empty()) << "group icon " << name(g);
        auto [at, fresh] = first_with.emplace(picture, name(g));
        if (fresh) continue;
        bool on_purpose = g.id.is_number() && std::ranges::all_of(at->second, ::isdigit) &&
                          alike_on_purpose(static_cast<unsigned>(std::stoul(at->second)), g.id.number);
        if (!on_purpose) alike.insert({at->second, name(g)});
    }
    std::set<std::pair<std::string, std::string>> unknown, stale;
    std::ranges::set_difference(alike, kStillAlike, std::inserter(unknown, unknown.end()));
    std::ranges::set_difference(kStillAlike, alike, std::inserter(stale, stale.end()));
    for (const auto& [a, b] : unknown) ADD_FAILURE() << "group icons " << a << " and " << b << " are the same picture";
    for (const auto& [a, b] : stale) {
        ADD_FAILURE() << "group icons " << a << " and " << b << " differ now: take them off kStillAlike";
    }
}

}  // namespace
