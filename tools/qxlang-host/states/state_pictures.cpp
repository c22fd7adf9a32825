/*
 * Collects pictures of open combo box lists, tooltips and message boxes into the gallery while the
 * caller has windows on screen. Views and dialogs arrive through view_shown and dialog_shown,
 * which walk the controls of each template; message boxes need no such window and are made by
 * render_messages. Every picture is made through the caller's attempt function, and the selection
 * can leave pictures out. Sets of what is already done carry over from call to call, so composed
 * views should be shown before dialogs, and finish belongs after the last of both.
 */
#include "state_pictures.h"

#include <algorithm>

#include "host_error.h"
#include "popup_capture.h"
#include "text.h"
#include "tooltip_controls.h"

namespace qxhost {
namespace {

// With a buffer size of 0, LoadStringW stores a pointer to the string inside the library's
// resources instead of copying it. That text need not end in a null, so the returned length sets
// its end. A missing string gives an empty one.
std::wstring library_string(HMODULE library, unsigned id) {
    const wchar_t* text = nullptr;
    int length = LoadStringW(library, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 && text != nullptr ? std::wstring(text, std::size_t(length)) : std::wstring();
}

std::wstring class_of(HWND window) {
    wchar_t name[64];
    int length = GetClassNameW(window, name, 64);
    return std::wstring(name, length > 0 ? std::size_t(length) : 0);
}

// Folds the letters A to Z only; other characters stay as they are, whatever the locale.
std::wstring folded(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
    return text;
}

// The combo boxes that a template's window holds itself (not those of the
// panels placed in it), in the order of the template.
std::vector<HWND> combos_of(HWND holder) {
    std::vector<HWND> combos;
    for (HWND child = GetWindow(holder, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (lstrcmpiW(class_of(child).c_str(), L"ComboBox") == 0) combos.push_back(child);
    return combos;
}

// "panel 5011 on page 101 打印设置, PostScript"; "page 101 打印设置, PostScript";
// "dialog 431".
std::wstring place_of(WORD template_id, WORD page, const std::wstring& page_caption, const std::string& sheet_label) {
    // Page 0 stands for a dialog outside any sheet, whose caption and sheet label are not used.
    if (page == 0) return L"dialog " + std::to_wstring(template_id);
    std::wstring on_page = L"page " + std::to_wstring(page) + (page_caption.empty() ? L"" : L" " + page_caption) + L", " +
                           wide(sheet_label);
    return template_id == page ? on_page : L"panel " + std::to_wstring(template_id) + L" on " + on_page;
}

// Three words "Yes", "No", "Cancel" give "Yes, No and Cancel"; one word stands alone and no words
// give an empty string.
std::string joined(const std::vector<std::wstring>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i != 0) out += i + 1 == words.size() ? " and " : ", ";
        out += utf8(words[i]);
    }
    return out;
}

}  // namespace

ButtonWords library_button_words(HMODULE library) {
    return {library_string(library, 5), library_string(library, 6), library_string(library, 10), library_string(library, 7)};
}

// The gallery and the selection are held by reference and must outlive this object, as must the
// loaded library. Animations are stilled here, before any pop-up can be pictured.
StatePictures::StatePictures(HMODULE library, Gallery& gallery, PictureSelection& selection, ButtonWords words, Attempt attempt)
    : library_(library), gallery_(gallery), selection_(selection), words_(std::move(words)), attempt_(std::move(attempt)) {
    still_popups();
}

// Answers false when everything is selected, since no view is then needed just for the sake of one
// named picture.
bool StatePictures::wanted_in(const std::string& file_prefix, WORD page, const std::vector<WORD>& templates) const {
    if (selection_.everything()) return false;
    const std::wstring& name = selection_.picture();
    for (WORD id : templates) {
        // For prefix "PS", page 101 and template 5011 this is "dropdown-ps-101-5011-". The closing
        // hyphen keeps template 501 from matching a name that belongs to 5011. Only the stem is
        // folded here, so the selection's name has to be in lower case already.
        std::wstring stem = folded(L"dropdown-" + wide(file_prefix) + L"-" + std::to_wstring(page) + L"-" + std::to_wstring(id) + L"-");
        if (name.starts_with(stem)) return true;
        for (const TooltipControl& tooltip : tooltip_controls())
            if (tooltip.template_id == id && name == L"tooltip-" + std::to_wstring(tooltip.string_id)) return true;
    }
    return false;
}

// Depends on in_views_, so the answer is complete only after the composed views have been shown: a
// template seen in one of them has its states pictured there and needs no dialog.
bool StatePictures::wanted_in_dialog(WORD template_id) const {
    if (selection_.everything() || in_views_.contains(template_id)) return false;
    return selection_.picture().starts_with(L"dropdown-" + std::to_wstring(template_id) + L"-") ||
           std::any_of(tooltip_controls().begin(), tooltip_controls().end(), [&](const TooltipControl& tooltip) {
               return tooltip.template_id == template_id && selection_.picture() == L"tooltip-" + std::to_wstring(tooltip.string_id);
           });
}

void StatePictures::view_shown(const std::string& sheet_label, const std::string& file_prefix, const std::wstring& page_caption,
                               const LiveView& live) {
    // The first window of a view is the page itself; the panels placed in it follow. Without
    // windows there is no page to name.
    if (live.windows.empty()) return;
    WORD page = live.windows.front().first;
    for (const auto& [template_id, holder] : live.windows) {
        in_views_.insert(template_id);
        std::wstring where = place_of(template_id, page, page_caption, sheet_label);
        // The insertion both tests and marks the combination, so another view of the same sheet
        // and page that holds the template again adds no second set of lists. Tooltips are not
        // held back here: a control hidden in one view may be visible in the next, and tooltips_of
        // keeps its own record by string.
        if (dropdowns_done_.insert({file_prefix, page, template_id}).second)
            dropdowns_of(live.sheet, *live.picture, template_id, holder, sheet_label, file_prefix, page, where);
        tooltips_of(live.sheet, *live.picture, template_id, holder, sheet_label, page, where);
    }
}

void StatePictures::dialog_shown(WORD template_id, HWND window, const Image& picture) {
    // A panel that the composed pages show has its states pictured there.
    if (in_views_.contains(template_id)) return;
    // The dialog is both the window on top and the holder of the controls; page 0 and the empty
    // prefix select the short file names.
    std::wstring where = place_of(template_id, 0, L"", "");
    dropdowns_of(window, picture, template_id, window, "", "", 0, where);
    tooltips_of(window, picture, template_id, window, "", 0, where);
}

void StatePictures::dropdowns_of(HWND top, const Image& picture, WORD template_id, HWND holder, const std::string& sheet_label,
                                 const std::string& file_prefix, WORD page, const std::wstring& where) {
    for (HWND combo : combos_of(holder)) {
        // A list that the user cannot open (a hidden or disabled combo, or
        // one with nothing in it) is not pictured open.
        int control = GetDlgCtrlID(combo);
        // A hidden combo leaves no trace in the gallery, while a disabled or empty one is recorded
        // with the reason. These records are made whatever the selection says. For a combo that is
        // both disabled and empty, the reason given is that it is disabled.
        if (!IsWindowVisible(combo)) continue;
        if (!IsWindowEnabled(combo) || combo_items(combo).empty()) {
            DropDownFigure closed{sheet_label, file_prefix, page, template_id, control, {}, "", {}, {}};
            closed.not_pictured_because = !IsWindowEnabled(combo) ? "it is disabled" : "its list is empty";
            closed.description = "Combo box " + std::to_string(control) + " in " + utf8(where) + ", not opened: " +
                                 closed.not_pictured_because;
            gallery_.dropdowns.push_back(std::move(closed));
            continue;
        }
        // The page's form also carries the sheet and the page, because one template can appear on
        // several of them and the file names must differ. It must agree with the stem built in
        // wanted_in.
        std::wstring stem = page == 0 ? L"dropdown-" + std::to_wstring(template_id) + L"-" + std::to_wstring(control)
                                      : L"dropdown-" + wide(file_prefix) + L"-" + std::to_wstring(page) + L"-" +
                                            std::to_wstring(template_id) + L"-" + std::to_wstring(control);
        if (!selection_.wants({stem})) continue;
        DropDownFigure figure{sheet_label, file_prefix, page, template_id, control, combo_items(combo),
                              "The list of combo box " + std::to_string(control) + " open in " + utf8(where), {}, {}};
        // The exception is thrown inside the attempt, which reports why a picture could not be
        // made, so a list that does not open still gets a figure carrying the error.
        figure.rendering = attempt_(stem + L".png", utf8(stem), [&] {
            std::optional<Image> open = picture_dropdown(top, picture, combo);
            if (!open) throw HostError("the list does not open");
            return *open;
        });
        gallery_.dropdowns.push_back(std::move(figure));
    }
}

void StatePictures::tooltips_of(HWND top, const Image& picture, WORD template_id, HWND holder, const std::string& sheet_label,
                                WORD page, const std::wstring& where) {
    for (const TooltipControl& tooltip : tooltip_controls()) {
        if (tooltip.template_id != template_id || tooltips_done_.contains(tooltip.string_id)) continue;
        HWND control = GetDlgItem(holder, tooltip.control_id);
        if (control == nullptr || !IsWindowVisible(control)) continue;
        // Marked only once a visible control is found, so a later view or dialog can still supply
        // one that is missing or hidden here. It is marked before the picture is tried, so a
        // failure is not repeated in the next view.
        tooltips_done_.insert(tooltip.string_id);
        std::wstring stem = L"tooltip-" + std::to_wstring(tooltip.string_id);
        if (!selection_.wants({stem})) continue;
        TooltipFigure figure{tooltip.string_id, library_string(library_, tooltip.string_id), template_id, tooltip.control_id,
                             sheet_label, page, "", {}};
        figure.description = "Tooltip " + std::to_string(tooltip.string_id) + " over control " +
                             std::to_string(tooltip.control_id) + " of " + utf8(where) + ": " + utf8(figure.text);
        figure.rendering = attempt_(stem + L".png", utf8(stem), [&] {
            // A string that the library lacks shows up as a figure with an error rather than being
            // skipped.
            if (figure.text.empty()) throw HostError("the library has no string " + std::to_string(tooltip.string_id));
            return picture_tooltip(top, picture, control, figure.text);
        });
        gallery_.tooltips.push_back(std::move(figure));
    }
}

// Combos are matched by template and control, without sheet or page. If control 1001 of template
// 5011 is opened on one page and disabled on another, the disabled record goes; if it is disabled
// on both, one record stays. A list whose picture failed still counts as opened, since its reason
// is empty. The opened set must be complete before anything is erased, which is why there are two
// passes.
void StatePictures::finish() {
    std::set<std::pair<WORD, int>> opened, told;
    for (const DropDownFigure& figure : gallery_.dropdowns)
        if (figure.not_pictured_because.empty()) opened.insert({figure.template_id, figure.control_id});
    std::erase_if(gallery_.dropdowns, [&](const DropDownFigure& figure) {
        if (figure.not_pictured_because.empty()) return false;
        std::pair<WORD, int> combo{figure.template_id, figure.control_id};
        return opened.contains(combo) || !told.insert(combo).second;
    });
}

void StatePictures::render_messages() {
    // The driver's name titles its message boxes.
    std::wstring caption = library_string(library_, 3);
    for (const MessageShape& shape : message_shapes()) {
        if (!carries_message(library_, shape)) continue;
        std::wstring stem = L"message-" + std::to_wstring(shape.string_id);
        if (!selection_.wants({stem})) continue;
        MessageFigure figure{shape.string_id, {}, icon_name(shape.icon), button_words(shape.buttons, words_), "", {}};
        // The text is filled in within the attempt, so a failure to fill it is reported like any
        // other. The description reads that text and therefore has to be built afterwards.
        figure.rendering = attempt_(stem + L".png", utf8(stem), [&] {
            figure.text = filled_message(library_, shape);
            return picture_message_box(caption, figure.text, shape.icon, figure.buttons);
        });
        figure.description = "Message box of string " + std::to_string(shape.string_id) + " (" + figure.icon + ", " +
                             joined(figure.buttons) + "): " + utf8(figure.text);
        gallery_.messages.push_back(std::move(figure));
    }
}

}  // namespace qxhost
