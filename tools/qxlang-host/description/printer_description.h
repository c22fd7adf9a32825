// A printer description as the sample host reads it: the printer's features
// (the printer-description keywords), each with its display name and its
// options' display names as string ids of the language library, its default
// option, and the controls of the library's templates that belong to it.
// It is the one place that says which strings name which keyword; the host
// adds nothing else of its own to the pages it fills.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qxhost {

// The printer languages whose dialog tables the library holds.
enum class PrinterLanguage { postscript, pcl };

struct DescribedOption {
    std::wstring keyword;      // "Landscape", as the icon and dialog tables name it
    unsigned name_string = 0;  // string id of its display name
};

// A control of one of the library's templates that shows or sets a feature.
struct FeatureControl {
    std::uint16_t template_id = 0;
    int control_id = 0;
};

struct DescribedFeature {
    std::wstring keyword;      // "*QX_PAPER_ORIENTATION"
    unsigned name_string = 0;  // string id of its display name
    std::vector<DescribedOption> options;  // in the order a list shows them
    std::wstring default_option;           // one of the options' keywords
    std::vector<FeatureControl> controls;
    int line = 0;  // where the description states it, for messages
};

struct PrinterDescription {
    std::wstring file;  // as given, for messages
    std::wstring printer_name;
    PrinterLanguage language = PrinterLanguage::postscript;
    std::vector<DescribedFeature> features;  // in the order the description lists them

    const DescribedFeature* feature(const std::wstring& keyword) const;
};

// "FILE:LINE: fault", one line, for a description the host cannot use.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The current option of each feature, by keyword: the defaults, until the
// host changes one.
using FeatureSettings = std::map<std::wstring, std::wstring>;
FeatureSettings default_settings(const PrinterDescription& description);

}  // namespace qxhost
