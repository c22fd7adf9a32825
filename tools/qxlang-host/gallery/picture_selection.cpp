/*
 * Turns one NAME into two folded keys, a picture's stem and a template's name, without deciding
 * which of them was meant: wants accepts a candidate that fits either. Hits are remembered across
 * calls, so matched gives its final answer only after every candidate has been offered.
 */
#include "picture_selection.h"

#include "dialog_symbols.h"
#include "text.h"

namespace qxhost {
namespace {

// File names and resource names compare without letter case, as the
// platform's file system and resource names do.
std::wstring folded(std::wstring_view text) {
    // Only A to Z are folded; other letters keep their case.
    std::wstring out(text);
    for (wchar_t& c : out)
        if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
    return out;
}

}  // namespace

PictureSelection::PictureSelection(std::wstring_view name) : name_(name) {
    std::wstring_view stem = name;
    if (std::size_t slash = stem.find_last_of(L"/\\"); slash != std::wstring_view::npos) stem.remove_prefix(slash + 1);
    // Out\Dialog-5007.PNG ends up as dialog-5007. A name that is nothing but the ending keeps it.
    if (stem.size() > 4 && folded(stem.substr(stem.size() - 4)) == L".png") stem.remove_suffix(4);
    picture_ = folded(stem);

    // A catalogue context names the template before its bar.
    std::wstring_view dialog = name.substr(0, name.find(L'|'));
    template_ = folded(dialog);
    // The symbol is compared with its exact letter case, and a hit replaces the text by the
    // template's resource name.
    for (const DialogSymbol& symbol : kDialogSymbols)
        if (dialog == symbol.symbol) template_ = folded(symbol.name);
}

bool PictureSelection::wants(std::initializer_list<std::wstring_view> stems, const std::vector<std::wstring>& templates) {
    if (everything()) return true;
    bool wanted = false;
    for (std::wstring_view stem : stems) wanted = wanted || folded(stem) == picture_;
    for (const std::wstring& name : templates) wanted = wanted || folded(name) == template_;
    // Stays true once set, whatever later candidates give.
    matched_ = matched_ || wanted;
    return wanted;
}

std::string PictureSelection::no_match_message() const {
    return "--only " + utf8(name_) +
           " matches no picture of the edition; it takes a dialog template (5007, IDD_KW_WATERMARK, or a catalogue "
           "context such as IDD_KW_WATERMARK|IDC_STATIC) or a picture's name (composed-ps-101-5007, dialog-5007, "
           "sheet-ps-101, family-QXStapler, icon-429, dropdown-ps-101-5012-2249, tooltip-9008, message-982)";
}

}  // namespace qxhost
