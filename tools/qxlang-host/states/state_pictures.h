// The pictures of the states a user meets beyond the pages as they open,
// taken while the preview has a page or a dialog on screen:
// - dropdown-<sheet>-<page>-<template>-<control>.png: a combo box of a
//   composed page with its list open (once for each sheet and page that
//   shows its template); dropdown-<template>-<control>.png: one of a dialog
//   that no composed page shows;
// - tooltip-<string>.png: each tooltip string over its control
//   (tooltip_controls.h), in the first view or dialog that shows it;
// - message-<string>.png: each message string as a message box
//   (message_boxes.h).
#pragma once

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "gallery.h"
#include "message_boxes.h"
#include "picture_selection.h"
#include "property_sheet_renderer.h"

namespace qxhost {

class StatePictures {
public:
    // Makes and saves one picture, or says why it could not (the preview's
    // own way of doing so, which counts the failures).
    using Attempt = std::function<Rendering(const std::wstring& file, const std::string& what, const std::function<Image()>& render)>;

    StatePictures(HMODULE library, Gallery& gallery, PictureSelection& selection, ButtonWords words, Attempt attempt);

    // A composed view of the sheet `sheet_label` on screen.
    void view_shown(const std::string& sheet_label, const std::string& file_prefix, const std::wstring& page_caption,
                    const LiveView& live);

    // A dialog pictured on its own, on screen.
    void dialog_shown(WORD template_id, HWND window, const Image& picture);

    // Whether a view of these templates must be put on screen for a picture
    // that the selection names, though the view's own picture is not wanted.
    bool wanted_in(const std::string& file_prefix, WORD page, const std::vector<WORD>& templates) const;
    bool wanted_in_dialog(WORD template_id) const;

    void render_messages();

    // Keeps, of the combo boxes that were not opened, those that no picture
    // shows open, each once.
    void finish();

private:
    void dropdowns_of(HWND top, const Image& picture, WORD template_id, HWND holder, const std::string& sheet_label,
                      const std::string& file_prefix, WORD page, const std::wstring& where);
    void tooltips_of(HWND top, const Image& picture, WORD template_id, HWND holder, const std::string& sheet_label, WORD page,
                     const std::wstring& where);

    HMODULE library_;
    Gallery& gallery_;
    PictureSelection& selection_;
    ButtonWords words_;
    Attempt attempt_;
    std::set<std::tuple<std::string, WORD, WORD>> dropdowns_done_;  // sheet, page, template
    std::set<WORD> in_views_;                                       // templates that some composed view shows
    std::set<unsigned> tooltips_done_;
};

// Defaults for a host that is given no words: the library's own (strings 5,
// 6, 10 and 7).
ButtonWords library_button_words(HMODULE library);

}  // namespace qxhost
