/*
 * Draws small pictures of a sheet of paper from the current settings and lays each over the
 * preview frame it belongs to in a dialog window. A table ties control identifiers to kinds of
 * picture, and both the drawing and the test for a preview control read it. For each frame found
 * in the window, a bitmap is made in memory, painted through a small set of GDI helpers and handed
 * to a new static control placed on the frame. Settings are read by keyword and matched by parts
 * of their option names, so an unknown option falls back to a plain picture. The bitmaps stay
 * alive after the call and pass to the caller.
 */
#include "sheet_pictures.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "resource.h"

namespace qxhost {
namespace {

// The kinds of picture; a new one needs a row in kBoxes to be reached and a case in draw() to show
// more than the bare ground.
enum class Box { orientation, layout, booklet, finishing, watermark, margins };

struct KnownBox {
    int control_id;
    Box box;
};

const KnownBox kBoxes[] = {
    {IDC_ORIENT_PREVIEW, Box::orientation}, {IDC_LAYOUT_PREVIEW, Box::layout},   {IDC_BOOKLET_PREVIEW, Box::booklet},
    {IDC_FINISH_PREVIEW, Box::finishing},   {IDC_WM_PREVIEW, Box::watermark},    {IDC_MARGIN_PREVIEW, Box::margins},
};

// The fallback applies only when the keyword is absent; a keyword stored with an empty option
// gives the empty string.
std::wstring setting(const FeatureSettings& settings, const wchar_t* keyword, const wchar_t* otherwise = L"") {
    auto found = settings.find(keyword);
    return found != settings.end() ? found->second : otherwise;
}

bool has(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

// Takes the number from the digits in the option's name: "4up" gives 4, a name without digits
// gives 1. The clamp turns 0 into 1 and 32 into 16, so the layout grid has at least one cell and
// at most sixteen.
int pages_per_sheet(const FeatureSettings& settings) {
    std::wstring option = setting(settings, L"*QX_LAYOUT", L"1");
    std::wstring digits;
    for (wchar_t c : option)
        if (std::iswdigit(c)) digits += c;
    int n = digits.empty() ? 1 : std::stoi(digits);
    return std::clamp(n, 1, 16);
}

// Borrows the device context and the font and deletes neither; both must outlive the painter.
// Rectangles follow the GDI rule that the right and bottom edges lie outside the filled area.
struct Painter {
    HDC dc;
    HFONT font;

    void fill(const RECT& rect, COLORREF colour) const {
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
    void frame(const RECT& rect, COLORREF colour) const {
        HBRUSH brush = CreateSolidBrush(colour);
        FrameRect(dc, &rect, brush);
        DeleteObject(brush);
    }
    // A sheet of paper: white, outlined, with a shadow to its lower right.
    void sheet(const RECT& rect) const {
        // The shadow goes first, so that the white sheet covers all of it but a two-pixel strip at
        // the right and bottom.
        RECT shadow{rect.left + 2, rect.top + 2, rect.right + 2, rect.bottom + 2};
        fill(shadow, RGB(160, 160, 160));
        fill(rect, RGB(255, 255, 255));
        frame(rect, RGB(64, 64, 64));
    }
    // Lines of text on a page: a dark heading, then grey lines; `flipped`
    // puts the heading at the bottom, as a page turned 180° reads.
    void text_lines(const RECT& page, bool flipped) const {
        int width = page.right - page.left, height = page.bottom - page.top;
        // Margin and line step scale with the page, with lower limits that keep a tiny page from a
        // zero step. A page of 100 by 141 gets a margin of 12, a step of 15 and (141 - 24) / 15 =
        // 7 lines.
        int margin = std::max(2, width / 8);
        int step = std::max(3, height / 9);
        int lines = std::max(1, (height - 2 * margin) / step);
        for (int i = 0; i < lines; ++i) {
            int y = flipped ? page.bottom - margin - (i + 1) * step + step / 2 : page.top + margin + i * step;
            // Every third line stops a quarter of the page width short, like the end of a
            // paragraph.
            int right = page.right - margin - (i % 3 == 2 ? width / 4 : 0);
            RECT line{page.left + margin, y, right, y + std::max(1, step / 3)};
            fill(line, i == 0 ? RGB(40, 40, 40) : RGB(170, 170, 170));
        }
    }
    void label(const RECT& rect, const std::wstring& text) const {
        // The font that was selected before is put back at the end, so the painter's font is not
        // left in use in the device context.
        HGDIOBJ previous = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(80, 80, 80));
        RECT box = rect;
        DrawTextW(dc, text.c_str(), int(text.size()), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, previous);
    }
};

// The largest rectangle of the given proportions in the area, centred, with
// room around it.
RECT fitted(const RECT& area, int across, int down) {
    // Tries the full width first and falls back to the full height if that is too tall; the 10
    // leaves five pixels on each side. For 210 by 297 in an area of 110 by 110, a width of 100
    // would need a height of 141, so the height becomes 100 and the width 70.
    int room_w = area.right - area.left - 10, room_h = area.bottom - area.top - 10;
    int w = room_w, h = room_w * down / across;
    if (h > room_h) {
        h = room_h;
        w = room_h * across / down;
    }
    int left = area.left + (area.right - area.left - w) / 2, top = area.top + (area.bottom - area.top - h) / 2;
    return {left, top, left + w, top + h};
}

std::wstring string_of(HMODULE library, unsigned id) {
    const wchar_t* text = nullptr;
    // With a buffer size of 0, LoadStringW stores a pointer to the string inside the resource
    // instead of copying it. That text need not end in a null, so the returned length must bound
    // the copy. An identifier without a string gives an empty result.
    int length = LoadStringW(library, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 && text != nullptr ? std::wstring(text, std::size_t(length)) : std::wstring();
}

}  // namespace

// The watermark the editor shows: the current one, or where there is none
// the first named one, as its Edit button opens it.
std::wstring edited_watermark(HMODULE library, const PrinterDescription& printer, const FeatureSettings& settings) {
    const DescribedFeature* feature = printer.feature(L"*QX_WATERMARK");
    if (feature == nullptr) return {};
    // Without a stored setting the feature's default option counts as the current one.
    std::wstring current = setting(settings, L"*QX_WATERMARK", feature->default_option.c_str());
    // A current option that the description does not list matches nothing here and falls through
    // to the first named one, just as "None" does.
    for (const DescribedOption& option : feature->options)
        if (option.keyword == current && current != L"None") return string_of(library, option.name_string);
    for (const DescribedOption& option : feature->options)
        if (option.keyword != L"None") return string_of(library, option.name_string);
    return {};
}

namespace {

// Paints one kind of picture over the whole area. Only the finishing, layout, margins and
// orientation pictures turn with a landscape setting; the booklet and watermark pictures keep
// their shape.
void draw(const Painter& paint, Box box, const RECT& area, HMODULE library, const PrinterDescription& printer,
          const FeatureSettings& settings) {
    paint.fill(area, GetSysColor(COLOR_BTNFACE));
    std::wstring orientation = setting(settings, L"*QX_PAPER_ORIENTATION", L"Portrait");
    bool landscape = has(orientation, L"Landscape");
    switch (box) {
        case Box::orientation: {
            RECT page = landscape ? fitted(area, 297, 210) : fitted(area, 210, 297);
            paint.sheet(page);
            paint.text_lines(page, has(orientation, L"Rotated"));
            break;
        }
        case Box::layout: {
            int n = pages_per_sheet(settings);
            // Grows the grid by one column or row at a time, columns first, until it holds n
            // pages: 2 gives 2 by 1, 4 gives 2 by 2, 6 gives 3 by 2 and 8 gives 3 by 3 with one
            // cell left blank.
            int columns = 1, rows = 1;
            while (columns * rows < n) (columns <= rows ? columns : rows) += 1;
            RECT sheet = landscape ? fitted(area, 297, 210) : fitted(area, 210, 297);
            paint.sheet(sheet);
            int w = (sheet.right - sheet.left - 4) / columns, h = (sheet.bottom - sheet.top - 4) / rows;
            for (int i = 0; i < n; ++i) {
                // Cells fill row by row; in a 2 by 2 grid, i = 2 lands in column 0 of row 1 and is
                // labelled 3. The one-pixel inset on each side keeps neighbouring frames two
                // pixels apart.
                RECT small{sheet.left + 2 + (i % columns) * w + 1, sheet.top + 2 + (i / columns) * h + 1, 0, 0};
                small.right = small.left + w - 2;
                small.bottom = small.top + h - 2;
                paint.frame(small, RGB(150, 150, 150));
                paint.label(small, std::to_wstring(i + 1));
            }
            break;
        }
        case Box::booklet: {
            // 420 by 297 is two upright A4 pages side by side.
            RECT spread = fitted(area, 420, 297);
            int middle = (spread.left + spread.right) / 2;
            RECT left{spread.left, spread.top, middle, spread.bottom}, right{middle, spread.top, spread.right, spread.bottom};
            paint.sheet(spread);
            paint.text_lines(left, false);
            paint.text_lines(right, false);
            RECT fold{middle, spread.top, middle + 1, spread.bottom};
            paint.fill(fold, RGB(64, 64, 64));
            break;
        }
        case Box::finishing: {
            RECT page = landscape ? fitted(area, 297, 210) : fitted(area, 210, 297);
            paint.sheet(page);
            paint.text_lines(page, false);
            std::wstring staple = setting(settings, L"*QXStapler", L"None");
            COLORREF metal = RGB(30, 30, 30);
            int across = page.right - page.left, down = page.bottom - page.top;
            // Both take the staple's centre and paint a mark two pixels thick and six long.
            auto vertical = [&](int x, int y) { paint.fill({x - 1, y - 3, x + 1, y + 3}, metal); };
            auto horizontal = [&](int x, int y) { paint.fill({x - 3, y - 1, x + 3, y + 1}, metal); };
            // The order of these tests matters: an option for two staples may also name an edge,
            // and would be drawn as a single corner staple if the last test came first. An option
            // that matches none of them draws no staple.
            if (has(staple, L"Saddle") || has(staple, L"Stitch")) {
                int x = (page.left + page.right) / 2;
                vertical(x, page.top + down / 3);
                vertical(x, page.top + 2 * down / 3);
            } else if (staple.starts_with(L"2") || has(staple, L"Dual")) {
                if (has(staple, L"Top")) {
                    horizontal(page.left + across / 3, page.top + 4);
                    horizontal(page.left + 2 * across / 3, page.top + 4);
                } else {
                    // Two staples whose option names neither the top nor the right go along the
                    // left edge.
                    int x = has(staple, L"Right") ? page.right - 5 : page.left + 5;
                    vertical(x, page.top + down / 3);
                    vertical(x, page.top + 2 * down / 3);
                }
            } else if (has(staple, L"Left") || has(staple, L"Right") || has(staple, L"Top")) {
                // One staple across the corner, clear of the text.
                bool right = has(staple, L"Right");
                // Five overlapping dots climb towards the top edge, from y = top + 6 to top + 2,
                // while x moves inwards from the side, which gives a slanting staple.
                for (int k = 0; k < 5; ++k) {
                    int x = right ? page.right - 3 - k : page.left + 2 + k;
                    int y = page.top + 6 - k;
                    paint.fill({x - 1, y - 1, x + 1, y + 1}, metal);
                }
            }
            // Holes along the edge the option names, as many as its number.
            std::wstring punch = setting(settings, L"*QXPunch", L"None");
            if (punch != L"None" && !punch.empty() && punch != L"False") {
                // An option that is switched on but holds neither a 4 nor a 3 gets two holes.
                int holes = has(punch, L"4") ? 4 : has(punch, L"3") ? 3 : 2;
                COLORREF hole = RGB(120, 120, 120);
                for (int k = 0; k < holes; ++k) {
                    if (has(punch, L"Top")) {
                        // Dividing by one more than the number of holes spaces them evenly and
                        // keeps them off the corners: two holes on a width of 90 fall at 30 and
                        // 60.
                        int x = page.left + across * (k + 1) / (holes + 1);
                        paint.fill({x - 1, page.top + 3, x + 2, page.top + 6}, hole);
                    } else {
                        int y = page.top + down * (k + 1) / (holes + 1);
                        int x = has(punch, L"Right") ? page.right - 6 : page.left + 3;
                        paint.fill({x, y - 1, x + 3, y + 2}, hole);
                    }
                }
            }
            break;
        }
        case Box::watermark: {
            RECT page = fitted(area, 210, 297);
            paint.sheet(page);
            paint.text_lines(page, false);
            std::wstring text = edited_watermark(library, printer, settings);
            if (!text.empty()) {
                // Across the page's middle, as the editor's first angle,
                // horizontal, places it.
                LOGFONTW face{};
                // Starts from the window font's own description, so the watermark keeps its
                // typeface and changes only in size, weight and smoothing.
                GetObjectW(paint.font, sizeof(face), &face);
                // A negative height asks for the height of the characters without internal
                // leading; a page 100 pixels wide gives 20.
                face.lfHeight = -std::max<LONG>(8, (page.right - page.left) / 5);
                face.lfWeight = FW_BOLD;
                // Without smoothing the letters do not depend on the desktop's font smoothing
                // setting.
                face.lfQuality = NONANTIALIASED_QUALITY;
                HFONT heavy = CreateFontIndirectW(&face);
                HGDIOBJ previous = SelectObject(paint.dc, heavy);
                SetBkMode(paint.dc, TRANSPARENT);
                SetTextColor(paint.dc, RGB(200, 120, 120));
                RECT across = page;
                DrawTextW(paint.dc, text.c_str(), int(text.size()), &across, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                // The font must leave the device context before it is deleted.
                SelectObject(paint.dc, previous);
                DeleteObject(heavy);
            }
            break;
        }
        case Box::margins: {
            RECT page = landscape ? fitted(area, 297, 210) : fitted(area, 210, 297);
            paint.sheet(page);
            // A tenth of the page's width serves as the margin on all four sides.
            int m = int(std::max<LONG>(3, (page.right - page.left) / 10));
            RECT inner{page.left + m, page.top + m, page.right - m, page.bottom - m};
            // Dashes of two pixels with gaps of two; the minimum cuts the last dash at the inner
            // edge. From 10 to 19 they cover 10–12, 14–16 and 18–19.
            for (int x = inner.left; x < inner.right; x += 4) {
                paint.fill({x, inner.top, std::min<LONG>(x + 2, inner.right), inner.top + 1}, RGB(0, 90, 170));
                paint.fill({x, inner.bottom - 1, std::min<LONG>(x + 2, inner.right), inner.bottom}, RGB(0, 90, 170));
            }
            for (int y = inner.top; y < inner.bottom; y += 4) {
                paint.fill({inner.left, y, inner.left + 1, std::min<LONG>(y + 2, inner.bottom)}, RGB(0, 90, 170));
                paint.fill({inner.right - 1, y, inner.right, std::min<LONG>(y + 2, inner.bottom)}, RGB(0, 90, 170));
            }
            break;
        }
    }
}

}  // namespace

bool is_preview_box(int control_id) {
    return std::any_of(std::begin(kBoxes), std::end(kBoxes), [&](const KnownBox& b) { return b.control_id == control_id; });
}

// Works on whichever known boxes the window holds and skips one that is missing, too small or
// fails to get a bitmap, so the result may be shorter than the table and does not tell which box a
// bitmap belongs to.
std::vector<HBITMAP> draw_preview_boxes(HMODULE library, const PrinterDescription& printer, const FeatureSettings& settings,
                                        HWND window, std::uint16_t) {
    std::vector<HBITMAP> bitmaps;
    // A window that was never given a font answers null. Neither the window's font nor the stock
    // one is deleted here.
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const KnownBox& known : kBoxes) {
        HWND frame = GetDlgItem(window, known.control_id);
        if (frame == nullptr) continue;
        RECT place;
        GetWindowRect(frame, &place);
        // The frame's place comes in screen coordinates, while a child window is positioned in its
        // parent's client coordinates.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        // Inside the etched frame's two-pixel edge.
        InflateRect(&place, -2, -2);
        int width = place.right - place.left, height = place.bottom - place.top;
        if (width <= 4 || height <= 4) continue;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height makes the bitmap's rows run from the top down.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        HDC screen = GetDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ReleaseDC(nullptr, screen);
        if (bitmap == nullptr) continue;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        // The bitmap has its own origin, so drawing starts at 0, 0; the frame's place matters only
        // for the static below.
        draw(Painter{dc, font}, known.box, RECT{0, 0, width, height}, library, printer, settings);
        // GDI may hold drawing calls back in a batch; flushing completes them before the bitmap is
        // used elsewhere. The bitmap is then taken out of this device context, since it can be
        // selected into only one at a time.
        GdiFlush();
        SelectObject(dc, previous);
        DeleteDC(dc);
        HWND picture = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, place.left, place.top, width,
                                       height, window, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (picture == nullptr) {
            // No control took the bitmap and it is not in the returned list, so it has to be
            // deleted here.
            DeleteObject(bitmap);
            continue;
        }
        SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
        // Raises the picture above the frame, its sibling, which could otherwise paint over it.
        SetWindowPos(picture, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        bitmaps.push_back(bitmap);
    }
    return bitmaps;
}

}  // namespace qxhost
