// Which pictures a preview makes: every picture of the edition, or (`preview
// --only NAME`) those of one dialog template or the one picture that NAME
// names, for the edit loop of a localizer who changed one text and wants to
// see it without waiting for the whole gallery.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qxhost {

class PictureSelection {
public:
    PictureSelection() = default;  // every picture

    // NAME is a dialog template, by its resource name ("5007",
    // "MODIFIEDCHOOSECOLOR"), its symbol ("IDD_KW_WATERMARK") or a catalogue
    // context of one of its texts ("IDD_KW_WATERMARK|IDC_STATIC"); or a picture,
    // by its file name with or without the folder and ".png"
    // ("composed-ps-101-5007"), or a group icon or cursor by its anchor
    // ("icon-429": every image of the group).
    explicit PictureSelection(std::wstring_view name);

    bool everything() const { return name_.empty(); }
    const std::wstring& name() const { return name_; }
    // The picture's stem it names, folded to lower case.
    const std::wstring& picture() const { return picture_; }

    // Whether to make the picture that a figure named by any of `stems` (its
    // file's stem, and for an image of a group the group's anchor) shows of
    // the dialog templates named `templates`. Remembers a match.
    bool wants(std::initializer_list<std::wstring_view> stems, const std::vector<std::wstring>& templates = {});

    // Whether anything asked for has been wanted so far.
    bool matched() const { return everything() || matched_; }

    // One line: NAME matches nothing, and what --only takes.
    std::string no_match_message() const;

private:
    std::wstring name_;       // as given
    std::wstring picture_;    // the stem a picture must have, folded
    std::wstring template_;   // the resource name a template must have, folded
    bool matched_ = false;
};

}  // namespace qxhost
