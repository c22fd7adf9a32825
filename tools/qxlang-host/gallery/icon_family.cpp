/*
 * Collects the rows of the handed icon table that belong to one keyword and paints them as a
 * contact sheet. gather_icon_family works on data alone: it marks the rows that an earlier row
 * shadows and the ones that serve as fallback, then reorders them for display. draw_icon_family
 * takes that result, measures all text first to size the grid, paints the icons, enlarges them by
 * copying pixels, and adds frames and text last. The cell rectangles it stores in the family stay
 * there for the caller.
 */
#include "icon_family.h"

#include <algorithm>

#include "handed_table.h"
#include "host_error.h"
#include "icon_rules.h"
#include "text.h"
#include "window_capture.h"

namespace qxhost {
namespace {

// Whether `earlier` holds wherever `row` does: its conditions are among the row's.
bool holds_wherever(const std::vector<FeatureSetting>& earlier, const std::vector<FeatureSetting>& row) {
    // An empty earlier list gives true, so an unconditional row covers every later row of the same
    // choice. Earlier A=1 against a row with A=1 and B=2 gives true; the other way round gives
    // false, because B=2 is not found.
    return std::all_of(earlier.begin(), earlier.end(), [&](const FeatureSetting& pair) {
        return std::any_of(row.begin(), row.end(), [&](const FeatureSetting& p) {
            return p.keyword == pair.keyword && p.option == pair.option;
        });
    });
}

constexpr int kPad = 8;        // inside a cell and around the sheet
constexpr int kGap = 8;        // between cells, and between the two pictures of a cell
constexpr int kIcon = 32;      // the size that a dialog shows an option's icon at
constexpr int kScale = 4;
// Limits the number of columns, not the sheet: one wide cell or a long header can still make it
// wider.
constexpr int kMaxWidth = 1600;

constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kQuiet = RGB(64, 64, 64);
constexpr COLORREF kFaint = RGB(112, 112, 112);
constexpr COLORREF kWarning = RGB(170, 0, 0);
constexpr COLORREF kDefault = RGB(0, 90, 200);
constexpr COLORREF kCellFrame = RGB(190, 190, 190);

// A COLORREF keeps red in its lowest byte, the canvas's pixels keep blue there, so the channels
// are put in the other order: RGB(0, 90, 200) becomes 0x005AC8.
std::uint32_t pixel_of(COLORREF colour) {
    return std::uint32_t(GetRValue(colour)) << 16 | std::uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
}

// The font handle is borrowed: the Font object it comes from must outlive the line.
struct Line {
    std::wstring text;
    HFONT font;
    COLORREF colour;
};

// Owns one GDI font. Copying is deleted because two owners would delete the same handle twice.
class Font {
public:
    // The minus sign makes CreateFontW take the height as that of the characters, without the
    // internal leading.
    Font(int height, int weight)
        : handle_(CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma")) {
        if (handle_ == nullptr) throw HostError("cannot create the contact sheets' font");
    }
    ~Font() { DeleteObject(handle_); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    operator HFONT() const { return handle_; }

private:
    HFONT handle_;
};

// Leaves the line's font selected in the device context.
SIZE extent(HDC dc, const Line& line) {
    SelectObject(dc, line.font);
    SIZE size{};
    GetTextExtentPoint32W(dc, line.text.c_str(), int(line.text.size()), &size);
    return size;
}

// Steps down by the same extent that the layout pass adds up, so the lines of a cell take the
// height reserved for them.
void draw_lines(HDC dc, int x, int y, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        SelectObject(dc, line.font);
        SetTextColor(dc, line.colour);
        TextOutW(dc, x, y, line.text.c_str(), int(line.text.size()));
        y += extent(dc, line).cy;
    }
}

// Each pass draws a border one pixel wide and then shrinks the rectangle, so a thicker frame grows
// inwards and never leaves the box. The rectangle is a copy; the caller's stays unchanged.
void frame(HDC dc, RECT rect, COLORREF colour, int width) {
    HBRUSH brush = CreateSolidBrush(colour);
    for (int k = 0; k < width; ++k) {
        FrameRect(dc, &rect, brush);
        InflateRect(&rect, -1, -1);
    }
    DeleteObject(brush);
}

}  // namespace

// Walks the table once in row order, comparing each row only with those of the keyword kept before
// it; a second pass marks the fallbacks and a third sets the display order.
IconFamily gather_icon_family(const LanguageLibrary& library, const std::wstring& keyword) {
    HandedTable table = icon_table_for(library, keyword);
    IconFamily family;
    family.keyword = keyword;
    family.table = table.name();
    family.table_rows = table.rows.size();
    std::vector<FamilyCell> rows;
    std::vector<std::wstring> options;  // in the order of their first rows
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        const FeatureEntry& entry = table.rows[index];
        // index goes on counting over other keywords' rows, so cell.row is the position in the
        // whole table and not among the family's cells.
        if (row_keyword(entry) != keyword) continue;
        FamilyCell cell;
        cell.option = row_option(entry);
        cell.conditions = row_conditions(entry);
        cell.icon = entry.resourceId;
        cell.icon_present = FindResourceW(library.module(), MAKEINTRESOURCEW(cell.icon), RT_GROUP_ICON) != nullptr;
        cell.row = index;
        cell.is_default = is_default_option(cell.option);
        // The host takes the first default row that holds, of whatever DEF
        // option, and for any other option the first of the option's rows.
        for (const FamilyCell& earlier : rows) {
            bool same_choice = cell.is_default ? earlier.is_default : earlier.option == cell.option;
            if (same_choice && holds_wherever(earlier.conditions, cell.conditions)) {
                // The first covering row is the one recorded. With an unconditional row 4 and a
                // row 7 for the same option when X=1, row 7 gets shadowed_by 4.
                cell.shadowed_by = earlier.row;
                break;
            }
        }
        if (std::find(options.begin(), options.end(), cell.option) == options.end()) options.push_back(cell.option);
        rows.push_back(std::move(cell));
    }
    family.options = options.size();
    for (auto cell = rows.begin(); cell != rows.end(); ++cell) {
        bool after_conditional = std::any_of(rows.begin(), cell, [&](const FamilyCell& earlier) {
            return earlier.option == cell->option && !earlier.conditions.empty();
        });
        // An unconditional row is a fallback only if a conditional row of the same option comes
        // before it and nothing shadows it. A sole unconditional row therefore gets no "otherwise"
        // on the sheet.
        cell->fallback = cell->conditions.empty() && after_conditional && !cell->shadowed_by;
    }
    // Default cells go first; the loop after it then groups the others by option, each group still
    // in table order.
    for (const FamilyCell& cell : rows)
        if (cell.is_default) family.cells.push_back(cell);
    for (const std::wstring& option : options)
        for (const FamilyCell& cell : rows)
            if (!cell.is_default && cell.option == option) family.cells.push_back(cell);
    return family;
}

COLORREF family_ground() { return GetSysColor(COLOR_BTNFACE); }

// The order of the steps matters: text is measured before the canvas exists, the icons are drawn
// before they are enlarged, and the texts follow once the copying is done.
Image draw_icon_family(HMODULE library, IconFamily& family) {
    Font title_font(15, FW_BOLD), option_font(12, FW_NORMAL), small_font(11, FW_NORMAL);
    // A memory device context just for measuring, since the canvas cannot be made before its size
    // is known.
    HDC measure = CreateCompatibleDC(nullptr);

    std::vector<Line> header = {
        {family.keyword, title_font, kText},
        {wide(family.table), small_font, kQuiet},
    };
    std::vector<std::vector<Line>> texts;
    // texts gets one entry for each cell, in the same order; the drawing loop pairs them by index.
    for (const FamilyCell& cell : family.cells) {
        std::vector<Line> lines = {{cell.option, option_font, kText}};
        if (cell.is_default) lines.push_back({L"default", small_font, kDefault});
        for (std::size_t k = 0; k < cell.conditions.size(); ++k)
            lines.push_back({(k == 0 ? L"when " : L"and ") + cell.conditions[k].keyword + L"=" + cell.conditions[k].option,
                             small_font, kQuiet});
        if (cell.fallback) lines.push_back({L"otherwise", small_font, kQuiet});
        lines.push_back({L"icon " + std::to_wstring(cell.icon) + L" \u00b7 row " + std::to_wstring(cell.row), small_font, kFaint});
        if (!cell.icon_present) lines.push_back({L"not in the library", small_font, kWarning});
        if (cell.shadowed_by)
            lines.push_back({L"never chosen: row " + std::to_wstring(*cell.shadowed_by) + L" first", small_font, kWarning});
        texts.push_back(std::move(lines));
    }
    bool has_default = std::any_of(family.cells.begin(), family.cells.end(), [](const FamilyCell& c) { return c.is_default; });
    header[1].text += L", " + std::to_wstring(family.cells.size()) + (family.cells.size() == 1 ? L" row, " : L" rows, ") +
                      std::to_wstring(family.options) + (family.options == 1 ? L" option" : L" options") +
                      (has_default ? L"" : L", no default row") + L"; on COLOR_BTNFACE";

    // 32 + 8 + 128 = 168 pixels for the two pictures side by side.
    const int pictures_width = kIcon + kGap + kIcon * kScale;
    int text_width = 0, text_height = 0;
    for (const std::vector<Line>& lines : texts) {
        int height = 0;
        for (const Line& line : lines) {
            SIZE size = extent(measure, line);
            text_width = std::max(text_width, int(size.cx));
            height += size.cy;
        }
        text_height = std::max(text_height, height);
    }
    int header_width = 0, header_height = 0;
    for (const Line& line : header) {
        SIZE size = extent(measure, line);
        header_width = std::max(header_width, int(size.cx));
        header_height += size.cy;
    }
    DeleteDC(measure);

    const int cell_width = kPad + std::max(pictures_width, text_width) + kPad;
    const int cell_height = kPad + kIcon * kScale + 6 + text_height + kPad;
    // At least 1 even for a family without cells, since clamp needs an upper bound no lower than
    // 1.
    const int count = std::max<int>(1, int(family.cells.size()));
    // The last column needs no gap after it, hence the added kGap. With cells 184 wide this is
    // (1600 - 16 + 8) / 192 = 8 columns, a grid of 1544 pixels with its margins.
    const int columns = std::clamp((kMaxWidth - 2 * kPad + kGap) / (cell_width + kGap), 1, count);
    // Rounds up: 10 cells in 8 columns take (10 + 7) / 8 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int grid_top = kPad + header_height + kPad;
    const int width = std::max(2 * kPad + columns * (cell_width + kGap) - kGap, 2 * kPad + header_width);
    const int height = grid_top + rows * (cell_height + kGap) - kGap + kPad;

    DibCanvas canvas(width, height);
    // The ground has to be there before the icons, whose transparent parts let it show through.
    std::fill(canvas.pixels, canvas.pixels + std::size_t(width) * height, pixel_of(family_ground()));
    for (std::size_t i = 0; i < family.cells.size(); ++i) {
        FamilyCell& cell = family.cells[i];
        int x = kPad + int(i % columns) * (cell_width + kGap);
        int y = grid_top + int(i / columns) * (cell_height + kGap);
        // Both rectangles are set before the check for a missing icon, because its empty places
        // are framed later.
        cell.actual = {x + kPad, y + kPad, x + kPad + kIcon, y + kPad + kIcon};
        cell.enlarged = {x + kPad + kIcon + kGap, y + kPad, x + kPad + kIcon + kGap + kIcon * kScale, y + kPad + kIcon * kScale};
        if (!cell.icon_present) continue;
        // As a host shows an option's icon: loaded from the library at the
        // size of the dialog's icon control and drawn by the platform.
        auto icon = static_cast<HICON>(LoadImageW(library, MAKEINTRESOURCEW(cell.icon), IMAGE_ICON, kIcon, kIcon, LR_DEFAULTCOLOR));
        if (icon == nullptr)
            throw HostError("the platform does not load icon " + std::to_string(cell.icon) + ": " + system_message(GetLastError()));
        DrawIconEx(canvas.dc, cell.actual.left, cell.actual.top, icon, kIcon, kIcon, 0, nullptr, DI_NORMAL);
        DestroyIcon(icon);
    }
    // GDI may batch its drawing; without the flush the copy below could read pixels that the icons
    // have not reached yet.
    GdiFlush();
    // Four times enlarged, nearest neighbour: each pixel of the drawn icon a 4 x 4 block.
    for (const FamilyCell& cell : family.cells) {
        // The integer division picks the source pixel: rows 0 to 3 of the enlargement read row 0
        // of the icon, rows 124 to 127 read row 31.
        for (int y = 0; y < kIcon * kScale; ++y)
            for (int x = 0; x < kIcon * kScale; ++x)
                canvas.pixels[std::size_t(cell.enlarged.top + y) * width + cell.enlarged.left + x] =
                    canvas.pixels[std::size_t(cell.actual.top + y / kScale) * width + cell.actual.left + x / kScale];
    }

    SetBkMode(canvas.dc, TRANSPARENT);
    HGDIOBJ previous_font = SelectObject(canvas.dc, title_font);
    draw_lines(canvas.dc, kPad, kPad, header);
    for (std::size_t i = 0; i < family.cells.size(); ++i) {
        const FamilyCell& cell = family.cells[i];
        // The cell's outer box is worked back from the icon's rectangle, which lies kPad inside
        // it.
        RECT box = {cell.actual.left - kPad, cell.actual.top - kPad, cell.actual.left - kPad + cell_width,
                    cell.actual.top - kPad + cell_height};
        if (cell.is_default) frame(canvas.dc, box, kDefault, 2);
        else frame(canvas.dc, box, kCellFrame, 1);
        if (!cell.icon_present) {
            frame(canvas.dc, cell.actual, kWarning, 1);
            frame(canvas.dc, cell.enlarged, kWarning, 1);
        }
        draw_lines(canvas.dc, box.left + kPad, cell.enlarged.bottom + 6, texts[i]);
    }
    SelectObject(canvas.dc, previous_font);
    // Flushed once more, as the frames and texts must be in the pixels before they are copied out.
    GdiFlush();

    Image image(width, height);
    // GDI's drawing does not keep a usable alpha byte, so each pixel is made opaque here.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = canvas.pixels[i] | 0xFF000000u;
    return image;
}

}  // namespace qxhost
