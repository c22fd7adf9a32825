// The gallery that `qxlang-host preview` made of the built DLL (the test
// fixture runs tools/preview into host-preview/ beside this program): every
// resource is listed, every picture exists at the size of what it shows and
// shows something, and the page refers to nothing that is not there.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "../cases/icon_cases.h"
#include "composed_views.h"
#include "edition_under_test.h"
#include "gallery_page.h"
#include "loaded_library.h"
#include "module_resources.h"
#include "png_file.h"
#include "test_text.h"

namespace qx::test {
namespace {

using qx::res::Resource;
using qx::res::ResourceName;

std::vector<Resource> resources_of(const ResourceName& type) {
    std::vector<Resource> some;
    for (Resource& resource : qx::res::enumerate_resources(library()))
        if (resource.type == type) some.push_back(resource);
    return some;
}

std::wstring gallery_file(const std::wstring& name) { return beside_program((L"host-preview\\" + name).c_str()); }

// Read on the first call and shared by the tests after it. A failed read is reported once, in the
// test that came first; later callers get the same empty page, so tests that loop over its sets
// check first that there is something to loop over.
const GalleryPage& page() {
    static GalleryPage gallery = [] {
        GalleryPage read;
        if (!read_gallery_page(gallery_file(L"index.html"), &read)) ADD_FAILURE() << "no host-preview/index.html";
        return read;
    }();
    return gallery;
}

// A picture the page shows: it must decode and be referenced.
PngFile picture(const std::wstring& file) {
    // These checks do not stop the caller, which still gets a PngFile. A caller that indexes the
    // pixels has to assert the size first.
    PngFile png;
    EXPECT_TRUE(read_png(gallery_file(file), &png)) << narrow(file) << " is missing or no PNG";
    EXPECT_TRUE(page().files.contains(narrow(file))) << narrow(file) << " is not on the page";
    return png;
}

// Sorts a copy, because unique drops only neighbouring repeats: A, B, A counts as 2. The alpha
// byte is part of the value, so one colour at two opacities counts twice.
std::size_t distinct_colours(const PngFile& png) {
    std::vector<std::uint32_t> colours(png.pixels);
    std::sort(colours.begin(), colours.end());
    return std::size_t(std::unique(colours.begin(), colours.end()) - colours.begin());
}

bool any_visible(const PngFile& png) {
    return std::any_of(png.pixels.begin(), png.pixels.end(), [](std::uint32_t p) { return (p >> 24) != 0; });
}

// Copies the bytes, since a field in a resource need not be aligned for T. A read that would pass
// the end gives zero: a WORD at 5 in 6 bytes needs 7, so it returns 0.
template <typename T>
T read(std::span<const std::uint8_t> bytes, std::size_t at) {
    T value{};
    if (at + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

// FALSE leaves every message to the dialog manager's own handling; on WM_INITDIALOG it also means
// that no default focus is set.
INT_PTR CALLBACK quiet(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The size of the dialog window that the platform makes of a template.
SIZE dialog_size(std::span<const std::uint8_t> bytes) {
    // Never shown, and kept for the whole run: a template with WS_CHILD cannot become a window
    // without a parent.
    static HWND parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // The common control classes have to be registered before a template that names one is
    // created, or the creation fails. The static makes this happen once.
    static bool controls = [] {
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&icc);
    }();
    (void)controls;
    // An extended template opens with version 1 and signature 0xFFFF. Its style follows version,
    // signature, help id and extended style, 2 + 2 + 4 + 4 = 12 bytes in; a plain template starts
    // with the style.
    bool extended = read<WORD>(bytes, 0) == 1 && read<WORD>(bytes, 2) == 0xFFFF;
    DWORD style = read<DWORD>(bytes, extended ? 12 : 0);
    HWND dialog = CreateDialogIndirectParamW(library(), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                             (style & WS_CHILD) ? parent : nullptr, quiet, 0);
    // A zero size tells the caller that no window was made; it asserts a width above 0.
    if (dialog == nullptr) return {0, 0};
    RECT rect;
    // The window rectangle takes in the frame and caption, as the picture's size must; the client
    // area would be smaller.
    GetWindowRect(dialog, &rect);
    DestroyWindow(dialog);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// A browser reads the page in the edition's language (its fonts, its search).
TEST(Gallery, IsAPageInTheEditionsLanguage) {
    // The match includes the line feed. The page is read in binary mode, so a carriage return
    // before it would still be there and fail the test.
    EXPECT_TRUE(page().html.starts_with("<!DOCTYPE html>\n<html lang=\"" + std::string(edition().html_language) + "\">"))
        << page().html.substr(0, 40);
}

TEST(Gallery, RefersOnlyToFilesThatExist) {
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(page().files.empty());
    for (const std::string& file : page().files)
        EXPECT_NE(GetFileAttributesW(gallery_file(std::wstring(file.begin(), file.end())).c_str()), INVALID_FILE_ATTRIBUTES)
            << file;
}

TEST(Gallery, LinksLeadToWhatThePageHolds) {
    for (const std::string& anchor : page().anchors) EXPECT_TRUE(page().ids.contains(anchor)) << anchor;
}

TEST(Gallery, ListsEveryResourceOfTheEdition) {
    // Goes through all types at once, not through resources_of, so a type that no other test here
    // pictures must be listed too.
    std::vector<Resource> all = qx::res::enumerate_resources(library());
    ASSERT_FALSE(all.empty());
    for (const Resource& resource : all)
        EXPECT_TRUE(page().ids.contains("res-" + narrow(resource.type.display()) + "-" + narrow(resource.name.display())))
            << "type " << narrow(resource.type.display()) << " name " << narrow(resource.name.display());
}

// Every string of the string tables has a row of its own to link to, which
// leads to the pictures that show it or says why none does.
TEST(Gallery, GivesEveryStringARowThatLeadsToItsPictures) {
    std::size_t strings = 0;
    for (const Resource& block : resources_of(RT_STRING)) {
        std::size_t at = 0;
        // A block holds 16 entries, each a WORD length followed by that many UTF-16 units with no
        // terminator. The size check ends the walk at a block that stops early.
        for (unsigned entry = 0; entry < 16 && at + 2 <= block.bytes.size(); ++entry) {
            WORD count = read<WORD>(block.bytes, at);
            // The length counts units, not bytes: a string of 3 units moves on by 2 + 6 = 8. This
            // comes before the test for an empty entry, because that entry's length word takes up
            // room as well.
            at += 2 + count * 2u;
            if (count == 0) continue;
            ++strings;
            // Block numbers start at 1, entries at 0: entry 5 of block 7 is string 6 * 16 + 5 =
            // 101.
            std::string id = "string-" + std::to_string((block.name.number - 1u) * 16u + entry);
            SCOPED_TRACE(id);
            std::size_t row = page().html.find("<tr id=\"" + id + "\"");
            ASSERT_NE(row, std::string::npos) << "no row";
            std::string cells = page().html.substr(row, page().html.find("</tr>", row) - row);
            // The cell must open with a link to an anchor, or with a keys span that gives a
            // reason; "not shown: " needs at least one character after it.
            static const std::regex shown_in(R"re(<td class="shown">(<a href="#[^"]+">|<span class="keys">(not shown: .+|in no picture)</span>))re");
            EXPECT_TRUE(std::regex_search(cells, shown_in)) << cells;
        }
    }
    // Fails when no block held a string, in which case the loop has checked nothing.
    EXPECT_GT(strings, 0u);
}

// Pop-up and child templates alike are pictured at the size of their window;
// property pages appear in a sheet, which is larger than any of its pages.
TEST(Gallery, PicturesEveryDialogTemplateAtItsSize) {
    std::vector<Resource> dialogs = resources_of(RT_DIALOG);
    ASSERT_FALSE(dialogs.empty());
    for (const Resource& dialog : dialogs) {
        SCOPED_TRACE(narrow(dialog.name.display()));
        SIZE size = dialog_size(dialog.bytes);
        ASSERT_GT(size.cx, 0) << "the platform does not create the template";
        std::wstring standalone = L"dialog-" + dialog.name.display() + L".png";
        // The page decides which way a template counts as pictured: a reference to its own file
        // settles it, and otherwise the sheets below must show it.
        if (page().files.contains(narrow(standalone))) {
            PngFile png = picture(standalone);
            EXPECT_EQ(png.width, size.cx);
            EXPECT_EQ(png.height, size.cy);
            EXPECT_GT(distinct_colours(png), 2u) << "blank";
            continue;
        }
        int sheets = 0;
        // A template may appear in several of these sheets. Each one that the page refers to is
        // checked, the rest are passed over, and the count afterwards demands at least one.
        for (const wchar_t* sheet : {L"ps", L"ps-alt", L"pcl", L"pcl-alt"}) {
            std::wstring file = L"sheet-" + std::wstring(sheet) + L"-" + dialog.name.display() + L".png";
            if (!page().files.contains(narrow(file))) continue;
            ++sheets;
            PngFile png = picture(file);
            EXPECT_GT(png.width, size.cx);
            EXPECT_GT(png.height, size.cy);
            EXPECT_GT(distinct_colours(png), 2u) << "blank";
        }
        EXPECT_GT(sheets, 0) << "neither pictured alone nor in a property sheet";
    }
}

// The gallery leads with the pages as the host composes them: each composed
// page of the PostScript and PCL sheets is pictured in its sheet, at the
// sheet's size, and shows more than the bare page does.
TEST(Gallery, LeadsWithEveryComposedPageInItsSheet) {
    std::size_t composed = page().html.find("id=\"composed\"");
    ASSERT_NE(composed, std::string::npos);
    // Compares places in the text: the heading that comes first has the smaller offset.
    EXPECT_LT(composed, page().html.find("id=\"sheets\""));
    EXPECT_LT(composed, page().html.find("id=\"dialogs\""));
    for (const ComposedSheet& sheet : composed_sheets()) {
        ASSERT_FALSE(sheet.views.empty()) << sheet.label;
        for (const ComposedView& view : sheet.views) {
            std::string page_id = std::to_string(sheet.page_of(view));
            // The same name serves as the figure's id and, with .png, as the file: prefix "ps",
            // page 12 and panel 34 give "composed-ps-12-34". The bare page's file has no panel
            // number.
            std::string name = std::string("composed-") + sheet.prefix + "-" + page_id + "-" + std::to_string(view.own().panel);
            SCOPED_TRACE(name);
            EXPECT_TRUE(page().ids.contains(name));
            PngFile png = picture(std::wstring(name.begin(), name.end()) + L".png");
            std::string bare_name = std::string("sheet-") + sheet.prefix + "-" + page_id + ".png";
            PngFile bare = picture(std::wstring(bare_name.begin(), bare_name.end()));
            // PngFile starts out with zero sizes, so two pictures that were both not read would
            // agree in width and height; this stops before that.
            ASSERT_GT(bare.width, 0);
            EXPECT_EQ(png.width, bare.width);
            EXPECT_EQ(png.height, bare.height);
            EXPECT_GT(distinct_colours(png), 2u) << "blank";
            EXPECT_NE(png.pixels, bare.pixels) << "the page without its panels";
        }
    }
}

// Composited over white, each icon picture is what the platform draws there.
TEST(Gallery, PicturesEveryIconImageAtItsSize) {
    std::vector<Resource> icons = resources_of(RT_GROUP_ICON);
    ASSERT_FALSE(icons.empty());
    for (const Resource& icon : icons) {
        // The group directory is three WORDs, the last of them the image count at offset 4,
        // followed by entries of 14 bytes from offset 6. The third entry (k = 2) thus starts at
        // 34.
        WORD count = read<WORD>(icon.bytes, 4);
        ASSERT_GT(count, 0);
        for (WORD k = 0; k < count; ++k) {
            std::size_t at = 6 + std::size_t(k) * 14;
            // The directory has one byte for each side, which cannot hold 256; a 0 stands for it.
            int width = read<BYTE>(icon.bytes, at) ? read<BYTE>(icon.bytes, at) : 256;
            int height = read<BYTE>(icon.bytes, at + 1) ? read<BYTE>(icon.bytes, at + 1) : 256;
            // The last field of an entry is the id of the RT_ICON resource that holds the image
            // itself.
            WORD image_id = read<WORD>(icon.bytes, at + 12);
            std::wstring file = L"icon-" + icon.name.display() + L"-" + std::to_wstring(k + 1) + L".png";
            SCOPED_TRACE(narrow(file));
            PngFile png = picture(file);
            // These must stop the test on a mismatch, because the loop below indexes the picture's
            // pixels by the directory's width and height.
            ASSERT_EQ(png.width, width);
            ASSERT_EQ(png.height, height);
            EXPECT_TRUE(any_visible(png)) << "blank";

            std::span<const std::uint8_t> image = qx::res::resource_bytes(library(), RT_ICON, ResourceName(image_id));
            HICON handle = CreateIconFromResourceEx(const_cast<BYTE*>(image.data()), DWORD(image.size()), TRUE,
                                                    0x00030000, width, height, LR_DEFAULTCOLOR);
            ASSERT_NE(handle, nullptr);
            BITMAPINFO info{};
            // The negative height makes the rows run from the top down, as they do in PngFile, so
            // one index serves both pictures.
            info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
            void* bits = nullptr;
            HBITMAP canvas = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, canvas);
            // The canvas has to be white before the icon is drawn, as transparent parts leave it
            // as it is and the comparison blends over white.
            std::fill_n(static_cast<std::uint32_t*>(bits), width * height, 0x00FFFFFFu);
            DrawIconEx(dc, 0, 0, handle, width, height, 0, nullptr, DI_NORMAL);
            // GDI may batch its drawing calls; the flush finishes them before the bits are read
            // through the pointer.
            GdiFlush();
            int worst = 0;
            for (int i = 0; i < width * height; ++i) {
                std::uint32_t drawn = static_cast<std::uint32_t*>(bits)[i], shown = png.pixels[std::size_t(i)];
                int alpha = int(shown >> 24);
                // Shifts 0, 8 and 16 cover the three colour channels. The alpha byte of the canvas
                // is left out, as it says nothing about what was drawn.
                for (int shift = 0; shift < 24; shift += 8) {
                    // Blends a straight, not premultiplied, channel over white; the 127 rounds to
                    // the nearest value. Channel 100 at alpha 128 gives (12800 + 32385 + 127) /
                    // 255 = 177.
                    int over_white = (int((shown >> shift) & 0xFF) * alpha + 255 * (255 - alpha) + 127) / 255;
                    worst = std::max(worst, std::abs(over_white - int((drawn >> shift) & 0xFF)));
                }
            }
            // Leaves a difference of 2 in 255 for rounding between the platform's blending and
            // this one.
            EXPECT_LE(worst, 2);
            // The canvas is taken out of the DC first, since GDI does not delete a bitmap that is
            // still selected into one.
            SelectObject(dc, old);
            DeleteDC(dc);
            DeleteObject(canvas);
            DestroyIcon(handle);
        }
    }
}

TEST(Gallery, PicturesEveryCursorWithItsHotSpot) {
    std::vector<Resource> cursors = resources_of(RT_GROUP_CURSOR);
    // An edition without cursors passes, as there is no check for an empty list.
    for (const Resource& cursor : cursors) {
        WORD count = read<WORD>(cursor.bytes, 4);
        for (WORD k = 0; k < count; ++k) {
            std::size_t at = 6 + std::size_t(k) * 14;
            // Cursor entries are 14 bytes as well, but the sides are WORDs, and the height counts
            // the colour and mask parts together: 64 stands for a cursor 32 high.
            int width = read<WORD>(cursor.bytes, at);
            int height = read<WORD>(cursor.bytes, at + 2) / 2;
            WORD image_id = read<WORD>(cursor.bytes, at + 12);
            std::wstring file = L"cursor-" + cursor.name.display() + L"-" + std::to_wstring(k + 1) + L".png";
            SCOPED_TRACE(narrow(file));
            PngFile png = picture(file);
            EXPECT_EQ(png.width, width);
            EXPECT_EQ(png.height, height);
            EXPECT_TRUE(any_visible(png)) << "blank";
            std::span<const std::uint8_t> image = qx::res::resource_bytes(library(), RT_CURSOR, ResourceName(image_id));
            // A cursor resource starts with its hot spot, x and then y as WORDs, ahead of the
            // image.
            std::string hot_spot = "hot spot (" + std::to_string(read<WORD>(image, 0)) + ", " +
                                   std::to_string(read<WORD>(image, 2)) + ")";
            // The id belongs to the cursor group, not to one image. Searching from there on keeps
            // text earlier in the page from counting.
            std::size_t figure = page().html.find("id=\"cursor-" + narrow(cursor.name.display()) + "\"");
            ASSERT_NE(figure, std::string::npos);
            EXPECT_NE(page().html.find(hot_spot, figure), std::string::npos) << hot_spot;
        }
    }
}

// Pixel for pixel what the platform's loader gives, opaque.
TEST(Gallery, PicturesEveryBitmapAsThePlatformLoadsIt) {
    std::vector<Resource> bitmaps = resources_of(RT_BITMAP);
    for (const Resource& bitmap : bitmaps) {
        SCOPED_TRACE(narrow(bitmap.name.display()));
        auto header = read<BITMAPINFOHEADER>(bitmap.bytes, 0);
        PngFile png = picture(L"bitmap-" + bitmap.name.display() + L".png");
        ASSERT_EQ(png.width, header.biWidth);
        // A bitmap stored from the top down has a negative height in its header.
        ASSERT_EQ(png.height, std::abs(header.biHeight));
        // Sizes of 0 without LR_DEFAULTSIZE load the bitmap at its own size, and
        // LR_CREATEDIBSECTION keeps its colours from being converted to the display's.
        auto loaded = static_cast<HBITMAP>(LoadImageW(library(), bitmap.name.raw(), IMAGE_BITMAP, 0, 0,
                                                      LR_CREATEDIBSECTION));
        ASSERT_NE(loaded, nullptr);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), png.width, -png.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<std::uint32_t> pixels(std::size_t(png.width) * png.height);
        HDC dc = GetDC(nullptr);
        // Converts whatever depth the bitmap has to 32 bits, top row first, the layout of PngFile.
        // The bitmap must not be selected into a DC during this call.
        GetDIBits(dc, loaded, 0, UINT(png.height), pixels.data(), &info, DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        DeleteObject(loaded);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // The alpha byte is set on the loaded side, because the picture must be opaque. The
            // assertion stops at the first wrong pixel instead of reporting each one.
            ASSERT_EQ(png.pixels[i], pixels[i] | 0xFF000000u) << "pixel " << i;
        }
    }
}

// One contact sheet for each keyword of the icon rule tables, beside the Icons
// section: it names every option that the library's table gives the keyword,
// and each row has one tile, one area of the sheet's map over its icon at 1x
// and 4x, that shows more than the ground and says what it is.
TEST(Gallery, ShowsEveryIconFamilyOnASheet) {
    std::size_t families = page().html.find("<h2 id=\"families\">");
    ASSERT_NE(families, std::string::npos);
    EXPECT_TRUE(page().anchors.contains("families")) << "not in the navigation";
    std::size_t icons = page().html.find("<h2 id=\"icons\">");
    ASSERT_NE(icons, std::string::npos);
    // The + 1 steps past the heading's own "<h2". If no heading follows, this is npos, and any
    // place after the heading lies within the section.
    std::size_t families_end = page().html.find("<h2", families + 1);
    // Accepts either order: the next heading after the earlier section must be the later one. With
    // families at 100 and icons at 500, the search from 101 must give 500.
    EXPECT_EQ(page().html.find("<h2", std::min(families, icons) + 1), std::max(families, icons)) << "not beside Icons";

    auto table_of = resolve<QX_PFN_GetIconResourceTable>("GetIconResourceTable");
    ASSERT_NE(table_of, nullptr);
    // Groups 1 to 4 are the edges, 5 the label and 6 the option. The attributes must come in this
    // order, and [^>]* keeps a match inside one tag.
    static const std::regex area_pattern(
        R"re(<area [^>]*coords="(\d+),(\d+),(\d+),(\d+)"[^>]*alt="([^"]*)"[^>]*data-option="([^"]*)")re");
    static const std::regex src_pattern(R"re(<img src="([^"]*)")re");
    // File names on Windows ignore letter case, so sheets named "A.png" and "a.png" would
    // overwrite each other. The set holds lower-case names to catch that.
    std::set<std::wstring> files_folded;
    std::vector<const char16_t*> keywords(std::begin(qx::cases::kIconRuleKeywords), std::end(qx::cases::kIconRuleKeywords));
    keywords.insert(keywords.end(), std::begin(qx::cases::kNewIconRuleKeywords), std::end(qx::cases::kNewIconRuleKeywords));
    for (const char16_t* keyword16 : keywords) {
        std::wstring keyword(qx::as_wide(keyword16));
        SCOPED_TRACE(narrow(keyword));
        std::size_t at = page().html.find("data-keyword=\"" + narrow(keyword) + "\"", families);
        ASSERT_NE(at, std::string::npos) << "no sheet";
        EXPECT_LT(at, families_end) << "outside the section";
        // The text runs from the data-keyword attribute to the end of the figure, so the image and
        // the map have to come after that attribute.
        std::string figure = page().html.substr(at, page().html.find("</figure>", at) - at);

        const FeatureEntry* rows = nullptr;
        std::uint16_t count = 0;
        table_of(0, 0, &rows, &count, keyword.c_str());
        std::set<std::string> options;
        std::size_t keyword_rows = 0;
        for (std::uint16_t i = 0; i < count; ++i)
            if (std::wstring(rows[i].keyword, wcsnlen(rows[i].keyword, QXLANG_STRING_FIELD)) == keyword) {
                options.insert(narrow(std::wstring(rows[i].option, wcsnlen(rows[i].option, QXLANG_STRING_FIELD))));
                // Rows are counted apart from the options, as two rows may share one: that gives
                // one option but calls for two tiles.
                ++keyword_rows;
            }
        ASSERT_FALSE(options.empty());

        std::smatch src;
        ASSERT_TRUE(std::regex_search(figure, src, src_pattern));
        std::wstring file = std::wstring(src[1].first, src[1].second);
        std::wstring folded = file;
        for (wchar_t& c : folded) c = wchar_t(towlower(c));
        EXPECT_TRUE(files_folded.insert(folded).second) << "a file name shared, but for letter case";
        PngFile png = picture(file);
        ASSERT_GT(png.width, 0);

        std::set<std::string> named;
        std::size_t areas = 0;
        for (std::sregex_iterator it(figure.begin(), figure.end(), area_pattern), end; it != end; ++it) {
            std::string option = (*it)[6];
            named.insert(option);
            ++areas;
            EXPECT_FALSE((*it)[5].str().empty()) << option << ": an area without a label";
            int left = std::stoi((*it)[1]), top = std::stoi((*it)[2]), right = std::stoi((*it)[3]), bottom = std::stoi((*it)[4]);
            // Right and bottom are exclusive, so an edge may equal the picture's size. The check
            // has to come before the loop that indexes pixels with these values.
            ASSERT_TRUE(left >= 0 && top >= 0 && right <= png.width && bottom <= png.height && left < right && top < bottom)
                << option;
            // The top left pixel of the sheet is taken as the ground colour; one differing pixel
            // inside the area is enough to count as drawn.
            const std::uint32_t ground = png.pixels[0];
            bool drawn = false;
            for (int y = top; y < bottom && !drawn; ++y)
                for (int x = left; x < right && !drawn; ++x) drawn = png.pixels[std::size_t(y) * png.width + x] != ground;
            EXPECT_TRUE(drawn) << option << " at " << left << "," << top << ": blank";
        }
        // Equal sets mean that no option of the table is absent and that the sheet names none
        // beyond it.
        EXPECT_EQ(named, options);
        EXPECT_EQ(areas, keyword_rows) << "one tile for each row";
    }
}

}  // namespace
}  // namespace qx::test
