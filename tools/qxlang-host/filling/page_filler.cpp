/*
 * Fills a dialog page with a printer's features at their current settings. `fill` drives the work:
 * it builds the feature tree, sets the spin boxes, combos, edits, buttons and list views, and then
 * decides which controls take input. Its steps run in a fixed order, because later ones overwrite
 * or read what earlier ones left in the controls. The tree and the controls both get their values
 * through `current_value` and `current_option`, so they agree. Image lists and bitmaps made on the
 * way stay with the filler until it is destroyed.
 */
#include "page_filler.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>
#include <optional>

#include "dialog_template.h"
#include "handed_table.h"
#include "icon_rules.h"
#include "library_lists.h"
#include "list_views.h"
#include "module_resources.h"
#include "page_composition.h"
#include "picture_locale.h"
#include "resource.h"
#include "sheet_pictures.h"
#include "text.h"

namespace qxhost {
namespace {

std::wstring class_of(HWND control) {
    wchar_t name[64] = {};
    GetClassNameW(control, name, 64);
    return name;
}

// The comparison ignores case, as Windows does for window class names.
bool is_class(HWND control, const wchar_t* name) { return lstrcmpiW(class_of(control).c_str(), name) == 0; }

// These style bits mean a button type only on a Button control; other classes use the same bits
// for their own styles. Callers therefore check the class as well.
LONG_PTR button_type(HWND control) { return GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK; }

bool is_check_box(HWND control) {
    LONG_PTR type = button_type(control);
    return is_class(control, L"Button") && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                                             type == BS_AUTO3STATE);
}

bool is_radio_button(HWND control) {
    LONG_PTR type = button_type(control);
    return is_class(control, L"Button") && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// Accepts plain digits only: "100" gives 100, while an empty text, a sign or a decimal point gives
// no number.
std::optional<long> number_in(const std::wstring& text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return std::nullopt;
    return std::stol(text);
}

// A feature's option that says "off": the check box stays clear.
bool is_off(const std::wstring& option) {
    static const wchar_t* const kOff[] = {L"False", L"Off", L"None", L"No"};
    // The whole keyword has to match, ignoring case: "OFF" counts as off, but a longer keyword
    // that merely begins with "Off" does not.
    return std::any_of(std::begin(kOff), std::end(kOff), [&](const wchar_t* off) {
        return CompareStringOrdinal(option.c_str(), -1, off, -1, TRUE) == CSTR_EQUAL;
    });
}

// "%1: %2" with nothing but punctuation and spaces between the inserts.
bool is_pair_format(const std::wstring& text) {
    // The two inserts take four characters, so a length of 5 to 8 leaves one to four between them.
    // "%1: %2" has six characters and passes; a letter, digit or further percent sign in between
    // rules the string out.
    if (!text.starts_with(L"%1") || !text.ends_with(L"%2") || text.size() < 5 || text.size() > 8) return false;
    std::wstring between = text.substr(2, text.size() - 4);
    return std::none_of(between.begin(), between.end(), [](wchar_t c) { return std::iswalnum(c) || c == L'%'; });
}

// Works in a single pass over the format, so a "%1" inside an inserted value is not expanded
// again. "%1: %2" with "Copies" and "2" gives "Copies: 2". Other percent signs pass through
// unchanged, and `option_name` reduces "%%" itself.
std::wstring formatted(std::wstring format, const std::wstring& first, const std::wstring& second) {
    std::wstring out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == L'%' && i + 1 < format.size() && (format[i + 1] == L'1' || format[i + 1] == L'2')) {
            out += format[i + 1] == L'1' ? first : second;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// The keyword of a composition key: "*QXColorMode with KVTintcraft" is
// *QXColorMode's.
std::wstring keyword_of_key(const std::string& key) {
    // When " with " is absent, `find` returns npos and `substr` keeps the whole key.
    std::string keyword = key.substr(0, key.find(" with "));
    return wide(keyword);
}

// `percent` records that a percent sign directly follows the upper number; `fill` uses it to pick
// the starting value.
struct Range {
    long low = 0, high = 0;
    bool percent = false;
};

// The ranges a window's texts state, "25–400%" or "1–9999", in the order of
// its controls: a spin box takes the one of the same rank.
std::vector<Range> stated_ranges(HWND window) {
    std::vector<Range> ranges;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!is_class(child, L"Static")) continue;
        int length = GetWindowTextLengthW(child);
        // One extra character leaves room for the terminating null that GetWindowTextW writes; the
        // resize below removes it again.
        std::wstring text(std::size_t(length) + 1, L'\0');
        GetWindowTextW(child, text.data(), length + 1);
        text.resize(std::size_t(length));
        for (std::size_t at = 0; at < text.size(); ++at) {
            // Only an en dash marks a range; an ordinary hyphen does not.
            if (text[at] != L'\u2013') continue;
            // The two ends spread outwards from the dash over the digits. In "25–400%" the dash is
            // at 2, `begin` reaches 0 and `end` reaches 6, which gives 25, 400 and a percent sign.
            // In "98.4–330.2" the character before `begin` is a point, so the text is passed over.
            std::size_t begin = at, end = at + 1;
            while (begin > 0 && std::iswdigit(text[begin - 1])) --begin;
            while (end < text.size() && std::iswdigit(text[end])) ++end;
            // Whole numbers only: "98.4–330.2" is a length, not a count.
            bool whole = begin < at && end > at + 1 && (begin == 0 || text[begin - 1] != L'.') &&
                         (end == text.size() || text[end] != L'.');
            if (!whole) continue;
            Range range{std::stol(text.substr(begin, at - begin)), std::stol(text.substr(at + 1, end - at - 1)),
                        end < text.size() && text[end] == L'%'};
            ranges.push_back(range);
        }
    }
    return ranges;
}

void set_text(HWND control, const std::wstring& text) { SetWindowTextW(control, text.c_str()); }

// The colon as the edition's labels write it, with what stands before it:
// ":" in English and Chinese, " :" in French. The printing page's labels say.
std::wstring label_colon(HMODULE library) {
    // Reads the dialog's template rather than a window, so no page has to be open. The first label
    // that ends in a colon decides: "Copies :" has its colon at 7, `begin` steps back to 6 over
    // the space, and " :" is returned. If the template is absent, cannot be parsed or has no such
    // label, a plain ":" is used.
    std::span<const std::uint8_t> bytes = qx::res::resource_bytes(library, RT_DIALOG, MAKEINTRESOURCEW(IDD_PAGE_PRINTING));
    qx::dlg::DialogTemplate page;
    if (!bytes.empty() && qx::dlg::parse_dialog_template(bytes.data(), bytes.size(), page))
        for (const qx::dlg::DialogItem& item : page.items) {
            if (item.title.is_ordinal) continue;
            const std::wstring& text = item.title.text;
            if (text.size() < 2 || text.back() != L':') continue;
            std::size_t begin = text.size() - 1;
            while (begin > 0 && (text[begin - 1] == L' ' || text[begin - 1] == L'\u00a0' || text[begin - 1] == L'\u202f')) --begin;
            return text.substr(begin);
        }
    return L":";
}

}  // namespace

PageFiller::PageFiller(const LanguageLibrary& library, const PrinterDescription& printer, FeatureSettings settings)
    : library_(library), printer_(printer), settings_(std::move(settings)) {
    // The edition's own way of writing a setting and its value, where its
    // strings have one; otherwise "name: value" with the colon of its labels.
    pair_format_ = L"%1" + label_colon(library_.module()) + L" %2";
    // String ids are 16-bit and a module cannot be asked for a string by its content, so each id
    // is tried. The lowest id whose text is a pair format wins and replaces the fallback set
    // above.
    for (UINT id = 1; id < 0x10000; ++id) {
        const wchar_t* text = nullptr;
        int length = LoadStringW(library_.module(), id, reinterpret_cast<wchar_t*>(&text), 0);
        if (length <= 0 || text == nullptr) continue;
        std::wstring candidate(text, std::size_t(length));
        if (is_pair_format(candidate)) {
            pair_format_ = candidate;
            break;
        }
    }
}

// A tree view does not destroy the image list set on it, so the lists are released here. The
// filler therefore has to outlive the windows that still show them.
PageFiller::~PageFiller() {
    for (HIMAGELIST list : image_lists_) ImageList_Destroy(list);
    for (HBITMAP bitmap : bitmaps_) DeleteObject(bitmap);
}

std::wstring PageFiller::string(unsigned id) const {
    const wchar_t* text = nullptr;
    int length = LoadStringW(library_.module(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 && text != nullptr ? std::wstring(text, std::size_t(length)) : std::wstring();
}

// A setting wins over the description's default. The result need not be the keyword of an option,
// since some features hold a number or a name.
std::wstring PageFiller::current_value(const DescribedFeature& feature) const {
    auto set = settings_.find(feature.keyword);
    return set != settings_.end() ? set->second : feature.default_option;
}

// Returns a pointer into the feature's own options. Callers compare it with the address of each
// option as they loop, so it must be used with the same feature object, not a copy. Null means
// that the current value is no listed option.
const DescribedOption* PageFiller::current_option(const DescribedFeature& feature) const {
    std::wstring chosen = current_value(feature);
    for (const DescribedOption& option : feature.options)
        if (option.keyword == chosen) return &option;
    return nullptr;
}

// The option's display name, its number in place of %1 where it takes one.
std::wstring PageFiller::option_name(const DescribedOption& option) const {
    // Without a name string, the keyword itself is shown.
    if (option.name_string == 0) return option.keyword;
    std::wstring name = string(option.name_string);
    if (!option.name_argument.empty()) name = formatted(name, option.name_argument, L"");
    for (std::size_t at = name.find(L"%%"); at != std::wstring::npos; at = name.find(L"%%", at + 1)) name.erase(at, 1);
    return name;
}

// Features the printer lacks count as owners too. Their combos are then not filled with library
// strings, and `disable_foreign_controls` switches them off.
bool PageFiller::owns(std::uint16_t template_id, int control_id) const {
    for (const auto* features : {&printer_.features, &printer_.lacking})
        for (const DescribedFeature& feature : *features) {
            for (const FeatureControl& control : feature.controls)
                if (control.template_id == template_id && control.control_id == control_id) return true;
            for (const DescribedOption& option : feature.options)
                for (const FeatureControl& control : option.controls)
                    if (control.template_id == template_id && control.control_id == control_id) return true;
        }
    return false;
}

// Builds the value first and then the pair. A value of 30 with the unit format "%1 s" becomes "30
// s", and with the name "Timeout" and the pair format "%1: %2" the item reads "Timeout: 30 s".
std::wstring PageFiller::feature_text(const DescribedFeature& feature) const {
    // A feature without options (a number, a name) shows its value as it is.
    const DescribedOption* option = current_option(feature);
    std::wstring value = option != nullptr ? option_name(*option) : localized_number(current_value(feature));
    // A value in a unit, through the unit's format ("%1 s").
    if (option == nullptr && feature.unit_string != 0) value = formatted(string(feature.unit_string), value, L"");
    return formatted(pair_format_, string(feature.name_string), value);
}

// The icon rules' choice for the current option; the feature's default
// option, when no row of its own holds, takes the keyword's DEF row.
WORD PageFiller::icon_of(const DescribedFeature& feature) const {
    const DescribedOption* option = current_option(feature);
    // 0 stands for no icon, which `fill_tree` shows as the blank image.
    if (option == nullptr) return 0;
    std::vector<FeatureSetting> pairs;
    // All the settings are passed, not just this feature's, so that a rule can depend on other
    // features.
    for (const auto& [keyword, value] : settings_) pairs.push_back({keyword, value});
    HandedTable table = icon_table_for(library_, feature.keyword);
    IconChoice choice = choose_icons(table.rows, feature.keyword, pairs);
    // A row chosen for the option itself comes before the default row, which is tried only after
    // this loop finds none.
    for (const OptionIcon& icon : choice.options)
        if (icon.option == option->keyword && icon.chosen.row != nullptr) return icon.chosen.row->resourceId;
    if (option->keyword == feature.default_option && choice.default_row.row != nullptr)
        return choice.default_row.row->resourceId;
    return 0;
}

// Collects features from the page's composed panels first, then the rest of the description, and
// finally groups them by category. `fill_tree` relies on that grouping.
std::vector<TreeItem> PageFiller::tree_items(std::uint16_t page_template) const {
    std::vector<TreeItem> items;
    std::vector<std::wstring> listed;
    auto add = [&](const DescribedFeature& feature) {
        if (!feature.in_tree) return;
        // A feature can turn up on several panels and again in the pass over the whole
        // description. Only its first appearance counts, and that fixes its position.
        if (std::find(listed.begin(), listed.end(), feature.keyword) != listed.end()) return;
        listed.push_back(feature.keyword);
        TreeItem item{feature.keyword, feature_text(feature),
                      feature.category_string != 0 ? string(feature.category_string) : std::wstring(), icon_of(feature), {}, 0};
        const DescribedOption* current = current_option(feature);
        for (const DescribedOption& option : feature.options) {
            // Taken before the option is added, so the size is the index it will get: with two
            // options already listed, the current one is number 2. It stays 0 when no option
            // matches.
            if (&option == current) item.current = item.options.size();
            item.options.push_back(option_name(option));
        }
        items.push_back(std::move(item));
    };
    int pcl = printer_.language == PrinterLanguage::pcl ? 1 : 0;
    std::vector<std::uint16_t> pages{page_template};
    std::vector<qx::compose::ComposedView> views;
    try {
        views = qx::compose::composed_views(library_.module(), pcl, 0, pages);
    } catch (const qx::compose::CompositionError&) {
        // Nothing has been added at this point, so the tree stays empty.
        return items;  // the pictures of the composition say what failed
    }
    for (const qx::compose::ComposedView& view : views) {
        const qx::compose::ShownPanel& panel = view.own();
        // Panels in other placeholders add nothing at this stage; their features can still come in
        // through the later pass over the description.
        if (panel.placeholder != IDC_PLACE_FEATURE) continue;
        for (const std::string& key : panel.keys)
            if (const DescribedFeature* feature = printer_.feature(keyword_of_key(key))) add(*feature);
        // Besides the features named by the panel's keys, those with a control on the panel belong
        // here, whether the control is the feature's own or one of its options'.
        for (const DescribedFeature& feature : printer_.features) {
            bool shown = std::any_of(feature.controls.begin(), feature.controls.end(),
                                     [&](const FeatureControl& c) { return c.template_id == panel.panel; });
            for (const DescribedOption& option : feature.options)
                shown = shown || std::any_of(option.controls.begin(), option.controls.end(),
                                             [&](const FeatureControl& c) { return c.template_id == panel.panel; });
            if (shown) add(feature);
        }
    }
    // The tree is where the user sets every feature of the printer: those
    // that no panel of the page shows follow, in the description's order.
    if (!views.empty())
        for (const DescribedFeature& feature : printer_.features) add(feature);
    // Under their headings, as a driver's tree groups them: the headings in
    // the order of their first items, each item in its order among them.
    std::vector<std::wstring> headings;
    for (const TreeItem& item : items)
        if (std::find(headings.begin(), headings.end(), item.category) == headings.end()) headings.push_back(item.category);
    // The sort must be stable to keep the items of one heading in their order. Categories A, B, A
    // give the headings A, B, and both A items then come before B. The headings are gathered
    // beforehand because the items move while they are being sorted.
    std::stable_sort(items.begin(), items.end(), [&](const TreeItem& a, const TreeItem& b) {
        return std::find(headings.begin(), headings.end(), a.category) < std::find(headings.begin(), headings.end(), b.category);
    });
    return items;
}

void PageFiller::fill_tree(HWND window, std::uint16_t template_id) {
    HWND tree = GetDlgItem(window, IDC_FEATURE_TREE);
    if (tree == nullptr || !is_class(tree, WC_TREEVIEWW)) return;
    std::vector<TreeItem> items = tree_items(template_id);
    int size = GetSystemMetrics(SM_CXSMICON);
    // Sized for one image per item plus the blank one.
    HIMAGELIST images = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, int(items.size()) + 1, 0);
    image_lists_.push_back(images);
    // Image 0 is blank, for a feature whose option has no icon.
    HBITMAP blank = CreateBitmap(size, size, 1, 32, nullptr);
    HBITMAP blank_mask = CreateBitmap(size, size, 1, 1, nullptr);
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, blank_mask);
        // White in the mask means transparent. The blank bitmap was created without pixel data, so
        // its contents are undefined and must not show.
        PatBlt(dc, 0, 0, size, size, WHITENESS);
        // A bitmap should not be selected into a device context while the image list reads it, so
        // it is taken out first.
        SelectObject(dc, previous);
        DeleteDC(dc);
    }
    ImageList_Add(images, blank, blank_mask);
    // ImageList_Add copies both bitmaps, so the originals can go.
    DeleteObject(blank);
    DeleteObject(blank_mask);
    TreeView_SetImageList(tree, images, TVSIL_NORMAL);
    HTREEITEM heading = TVI_ROOT;
    std::wstring category;
    std::vector<HTREEITEM> headings;
    for (const TreeItem& item : items) {
        // A new heading starts whenever the category changes, so ungrouped items would give the
        // same heading twice. Items without a category go directly under the root.
        if (item.category != category || (heading == TVI_ROOT && !item.category.empty())) {
            category = item.category;
            heading = TVI_ROOT;
            if (!category.empty()) {
                TVINSERTSTRUCTW insert{};
                insert.hParent = TVI_ROOT;
                insert.hInsertAfter = TVI_LAST;
                insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
                insert.item.pszText = const_cast<wchar_t*>(category.c_str());
                // This marks the entry as a heading; feature items set no parameter. Its image
                // index is left at 0, the blank image.
                insert.item.lParam = kTreeHeading;
                heading = TreeView_InsertItem(tree, &insert);
                // Kept for later, because a heading can only be expanded once it has children.
                headings.push_back(heading);
            }
        }
        int image = 0;
        if (item.icon_id != 0) {
            auto icon = static_cast<HICON>(LoadImageW(library_.module(), MAKEINTRESOURCEW(item.icon_id), IMAGE_ICON, size, size, 0));
            if (icon != nullptr) {
                // The image list takes a copy, so the icon is destroyed straight away.
                image = ImageList_AddIcon(images, icon);
                DestroyIcon(icon);
            }
        }
        TVINSERTSTRUCTW insert{};
        insert.hParent = heading;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        insert.item.pszText = const_cast<wchar_t*>(item.text.c_str());
        insert.item.iImage = image;
        insert.item.iSelectedImage = image;
        TreeView_InsertItem(tree, &insert);
    }
    // Every heading open, its features in view.
    for (HTREEITEM open : headings) TreeView_Expand(tree, open, TVE_EXPAND);
}

// Writes the current settings into the controls that the description assigns to this template. A
// feature's own control shows its value according to the control's class, while a control that
// belongs to one option shows whether that option is chosen.
void PageFiller::fill_owned_controls(HWND window, std::uint16_t template_id) {
    for (const DescribedFeature& feature : printer_.features) {
        const DescribedOption* current = current_option(feature);
        for (const FeatureControl& owned : feature.controls) {
            if (owned.template_id != template_id) continue;
            HWND control = GetDlgItem(window, owned.control_id);
            if (control == nullptr) continue;
            if (is_class(control, WC_COMBOBOXW)) {
                SendMessageW(control, CB_RESETCONTENT, 0, 0);
                for (const DescribedOption& option : feature.options) {
                    std::wstring name = option_name(option);
                    LRESULT at = SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
                    // Selects the index that CB_ADDSTRING returned, not the loop's position,
                    // because a sorted combo may place the text elsewhere.
                    if (current == &option) SendMessageW(control, CB_SETCURSEL, WPARAM(at), 0);
                }
                // A feature that takes a value (a symbol set) lists the one it has.
                if (feature.options.empty()) {
                    std::wstring value = localized_number(current_value(feature));
                    SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(value.c_str()));
                    SendMessageW(control, CB_SETCURSEL, 0, 0);
                }
            } else if (is_class(control, WC_EDITW)) {
                // With options, the edit is written only when the current keyword is itself a
                // number, such as "100". A named option would otherwise put its keyword in a
                // number field.
                if (feature.options.empty() || (current != nullptr && number_in(current->keyword)))
                    set_text(control, localized_number(current_value(feature)));
            } else if (is_check_box(control)) {
                // Any current option other than the off words checks the box; a value that matches
                // no option leaves it clear.
                bool on = current != nullptr && !is_off(current->keyword);
                SendMessageW(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
            }
        }
        for (const DescribedOption& option : feature.options)
            for (const FeatureControl& owned : option.controls) {
                if (owned.template_id != template_id) continue;
                HWND control = GetDlgItem(window, owned.control_id);
                // The buttons of the other options are cleared explicitly, so a check mark from
                // the template does not remain beside the current one.
                if (control != nullptr && is_class(control, L"Button"))
                    SendMessageW(control, BM_SETCHECK, &option == current ? BST_CHECKED : BST_UNCHECKED, 0);
            }
    }
}

void PageFiller::disable_foreign_controls(HWND window, std::uint16_t template_id) {
    auto disable = [&](const FeatureControl& owned) {
        if (owned.template_id != template_id) return;
        if (HWND control = GetDlgItem(window, owned.control_id)) EnableWindow(control, FALSE);
    };
    for (const DescribedFeature& feature : printer_.lacking) {
        for (const FeatureControl& owned : feature.controls) disable(owned);
        for (const DescribedOption& option : feature.options)
            for (const FeatureControl& owned : option.controls) disable(owned);
    }
}

void PageFiller::fill(HWND window, std::uint16_t template_id) {
    // Template id 0 means there is no template to match controls against, so the window is left
    // untouched.
    if (template_id == 0) return;
    fill_tree(window, template_id);
    // Spin boxes first: setting a range writes the buddy's text, which an
    // owned edit then overrides.
    std::vector<Range> ranges = stated_ranges(window);
    std::size_t spin = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!is_class(child, UPDOWN_CLASSW)) continue;
        // Spin boxes beyond the number of stated ranges keep the range they have.
        if (spin >= ranges.size()) break;
        Range range = ranges[spin++];
        SendMessageW(child, UDM_SETRANGE32, WPARAM(range.low), LPARAM(range.high));
        // A percentage starts at 100 when its range allows it, otherwise at the lower end:
        // "25–400%" starts at 100, "1–9999" at 1.
        long value = range.percent && range.low <= 100 && 100 <= range.high ? 100 : range.low;
        SendMessageW(child, UDM_SETPOS32, 0, LPARAM(value));
    }
    // Passing `owns` keeps this step away from combos that belong to a feature.
    fill_library_lists(library_.module(), window, [&](int control_id) { return owns(template_id, control_id); });
    fill_owned_controls(window, template_id);
    fill_list_views(library_.module(), window, template_id);
    if (HWND name = GetDlgItem(window, IDC_WM_NAME); name != nullptr && is_class(name, WC_EDITW)) {
        std::wstring watermark = edited_watermark(library_.module(), printer_, settings_);
        set_text(name, watermark);
        if (HWND text = GetDlgItem(window, IDC_WM_TEXT)) set_text(text, watermark);
    }
    // Each bitmap is kept until the destructor deletes it.
    for (HBITMAP bitmap : draw_preview_boxes(library_.module(), printer_, settings_, window, template_id))
        bitmaps_.push_back(bitmap);
    // A group of radio buttons that no feature owns has its first chosen,
    // as a dialog shows it before the user chooses.
    HWND first_of_group = nullptr;
    bool group_chosen = false;
    // Ends the current group, checking its first button if none was checked. It does nothing when
    // no group is open, so it can be called at any boundary.
    auto close_group = [&] {
        if (first_of_group != nullptr && !group_chosen) SendMessageW(first_of_group, BM_SETCHECK, BST_CHECKED, 0);
        first_of_group = nullptr;
        group_chosen = false;
    };
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        bool starts_group = (GetWindowLongPtrW(child, GWL_STYLE) & WS_GROUP) != 0;
        if (!is_radio_button(child)) {
            // Only a control with WS_GROUP ends the group; a label or edit between two radio
            // buttons does not split it.
            if (starts_group) close_group();
            continue;
        }
        // A radio button without WS_GROUP also opens a group when none is open.
        if (starts_group || first_of_group == nullptr) {
            close_group();
            first_of_group = child;
        }
        if (SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED) group_chosen = true;
    }
    // The last group may have no control after it to end it.
    close_group();
    // An edit that a radio button chooses ("Custom: [  ]") takes input only
    // while that button is chosen.
    HWND last_radio = nullptr;
    // This pass reads the check marks, so it has to follow the one that chooses defaults.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (is_radio_button(child)) {
            last_radio = child;
        } else if (is_class(child, WC_EDITW) && last_radio != nullptr) {
            bool chosen = SendMessageW(last_radio, BM_GETCHECK, 0, 0) == BST_CHECKED;
            EnableWindow(child, chosen);
            // The edit's spin box is recognised by coming directly after it in the window order.
            HWND spin_box = GetWindow(child, GW_HWNDNEXT);
            if (spin_box != nullptr && is_class(spin_box, UPDOWN_CLASSW)) EnableWindow(spin_box, chosen);
            // One button governs only the first edit after it.
            last_radio = nullptr;
        } else if (!is_class(child, L"Static")) {
            // Labels may stand between the button and its edit; any other control breaks the link.
            last_radio = nullptr;
        }
    }
    // A group box headed by a check box ("[ ] 使用混合介质") takes input
    // only while the box is checked.
    for (HWND group = GetWindow(window, GW_CHILD); group != nullptr; group = GetWindow(group, GW_HWNDNEXT)) {
        if (!is_class(group, L"Button") || button_type(group) != BS_GROUPBOX) continue;
        // The check box must come directly after the group box in the window order and also lie
        // within its rectangle.
        HWND head = GetWindow(group, GW_HWNDNEXT);
        RECT area;
        GetWindowRect(group, &area);
        auto inside = [&](HWND control) {
            RECT rect;
            GetWindowRect(control, &rect);
            return rect.left >= area.left && rect.right <= area.right && rect.top >= area.top && rect.bottom <= area.bottom;
        };
        if (head == nullptr || !is_check_box(head) || !inside(head)) continue;
        bool checked = SendMessageW(head, BM_GETCHECK, 0, 0) == BST_CHECKED;
        // Starts after the check box, so it never disables itself. Membership goes by position on
        // screen, and nested group boxes keep their state.
        for (HWND control = GetWindow(head, GW_HWNDNEXT); control != nullptr; control = GetWindow(control, GW_HWNDNEXT))
            if (inside(control) && !(is_class(control, L"Button") && button_type(control) == BS_GROUPBOX))
                EnableWindow(control, checked);
    }
    // Has to come last: the passes above also enable controls and could switch one of these back
    // on.
    disable_foreign_controls(window, template_id);
}

}  // namespace qxhost
