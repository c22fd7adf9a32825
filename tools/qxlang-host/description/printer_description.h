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

// A control of one of the library's templates that shows or sets a feature.
struct FeatureControl {
    std::uint16_t template_id = 0;
    int control_id = 0;
};

struct DescribedOption {
    std::wstring keyword;      // "Landscape", as the icon and dialog tables name it
    unsigned name_string = 0;  // string id of its display name; 0: none (below)
    // What takes the place of %1 in that string ("2" in "%1 Pages per
    // Sheet"); empty for a string that takes none.
    std::wstring name_argument;
    // The radio buttons and check boxes that show this option chosen: set
    // when it is the current one, clear otherwise.
    std::vector<FeatureControl> controls;
    int line = 0;
};

// A feature is a printer-description keyword of the library's tables
// ("*QX_PAPER_ORIENTATION"), or a setting of the driver's own that a template
// shows and no table places ("%PSJobTimeout"). Those of the driver's own that
// only a dialog shows may go without a name string, for themselves and their
// options (0).
struct DescribedFeature {
    std::wstring keyword;      // "*QX_PAPER_ORIENTATION"
    unsigned name_string = 0;  // string id of its display name
    // In the order a list shows them. A feature without options takes a
    // value (a number, a name) that an edit shows: its default.
    std::vector<DescribedOption> options;
    std::wstring default_option;           // one of the options' keywords, or the value
    // Every control of the feature: those that show the current option
    // (combo boxes, edits, previews) and the options' own. A page shows them
    // disabled when the printer lacks the feature.
    std::vector<FeatureControl> controls;
    // Whether the feature tree lists it: every printer-description feature
    // ("*..."), and the driver's own settings that the description marks
    // `tree = true`, as a driver's tree lists its settings beside the
    // features (page order, print quality, the PostScript options).
    bool in_tree = false;
    // The string of the tree's heading it stands under (a property page's
    // name: "Paper", "Finishing"); 0: at the tree's top level.
    unsigned category_string = 0;
    // The unit format of a value without options ("%1 s"), through which
    // the tree writes it; 0: the value as it is.
    unsigned unit_string = 0;
    int line = 0;       // where the description states it, for messages
    int name_line = 0;  // where it gives its name
    std::wstring file;  // the file that states it (the features' file)

    const DescribedOption* option(const std::wstring& keyword) const;
};

struct PrinterDescription {
    std::wstring file;  // as given, for messages
    std::wstring printer_name;
    PrinterLanguage language = PrinterLanguage::postscript;
    int language_line = 0;  // where the file names it
    std::vector<DescribedFeature> features;  // in the order the description lists them
    // The features of the library's tables that this printer lacks: their
    // controls stay on the pages, disabled.
    std::vector<DescribedFeature> lacking;

    // The feature the printer has, or null (also for one it lacks).
    const DescribedFeature* feature(const std::wstring& keyword) const;
    const DescribedFeature* lacked(const std::wstring& keyword) const;
};

// "FILE:LINE: fault", one line, for a description the host cannot use.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The current option of each feature, by keyword: the defaults, until the
// host changes one.
using FeatureSettings = std::map<std::wstring, std::wstring>;
FeatureSettings default_settings(const PrinterDescription& description);

// Reads a printer's file and the features' file it names, and checks
// everything that needs no library: the syntax, every keyword against the
// library's tables (a PCL printer's against the PCL ones), every option and
// default, every control symbol. Throws DescriptionError.
PrinterDescription read_printer_description(const std::wstring& file);

// The name of a printer language as a description writes it ("postscript").
const char* language_name(PrinterLanguage language);

}  // namespace qxhost
