// What the user asked for, parsed from the command line.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "feature_setting.h"

namespace qxhost {

struct DialogQuery {
    bool pcl = false;
    bool alternate = false;
    std::wstring key;
    std::optional<std::wstring> option;  // absent: the host passes no option (null)
};

struct PageQuery {
    std::wstring name;
};

struct BidiQuery {
    std::wstring keyword;
};

struct LanguageQuery {};

struct IconsRequest {
    std::wstring keyword;
    std::vector<FeatureSetting> settings;
};

struct PreviewRequest {
    std::wstring output_dir;
    std::vector<std::wstring> private_fonts;  // font files added for this process only
    std::wstring language_tag;                // of the page, "zh-CN"; empty: the page names none
    std::wstring edition_name;                // "Chinese (Simplified)"; empty: the page names the library alone
    std::vector<std::pair<std::wstring, std::wstring>> other_editions;  // tag, link to its index.html
    std::wstring side_by_side;                // link to the page of the editions side by side; empty: none
    std::wstring only;                        // one template or picture (picture_selection.h); empty: all
    // The printer descriptions of the PostScript and the PCL sheets; empty:
    // the sample ones beside the program.
    std::wstring postscript_printer;
    std::wstring pcl_printer;
    std::vector<std::wstring> button_words;   // the edition's OK, Cancel, Close, Apply; empty: the library's
};

struct HelpRequest {};

using Request = std::variant<DialogQuery, PageQuery, BidiQuery, LanguageQuery, IconsRequest,
                             PreviewRequest, HelpRequest>;

struct Invocation {
    std::optional<std::wstring> library_path;  // absent: QXLANG.dll beside the program
    Request request;
};

// Throws UsageError for anything it does not understand.
Invocation parse_command_line(const std::vector<std::wstring>& arguments);

extern const char kUsage[];

}  // namespace qxhost
