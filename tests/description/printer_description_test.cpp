// The printer descriptions: what the parser refuses, each fault named by its
// file and line; and the shipped descriptions, held to the library's tables.
#include "printer_description.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>

#include "dialog_tables.h"
#include "icon_tables.h"
#include "resource.h"

namespace {

using qxhost::DescribedFeature;
using qxhost::DescriptionError;
using qxhost::PrinterDescription;
using qxhost::read_printer_description;

// The folder is a macro set outside this file, so the shipped descriptions are read from wherever
// the build points, not from the working directory. Only shipped() uses it; the parser tests write
// their own files through Files.
const std::filesystem::path kPrinters = QXLANG_PRINTERS_DIR;

// Copies unit by unit up to the terminating zero, so that a table's char16_t field can be compared
// with the wide strings of a description. The pointer must not be null; an empty field gives an
// empty string.
std::wstring text_of(const char16_t* field) {
    std::wstring text;
    for (; *field != u'\0'; ++field) text.push_back(wchar_t(*field));
    return text;
}

// A printer file and a features' file written to a folder of their own.
class Files {
public:
    // The folder is named after the test or case, so two objects alive at once must not share a
    // name: the second would empty the first one's folder.
    explicit Files(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("qxlang-description-" + name)) {
        // A run that was cut short leaves its folder behind. Clearing it first matters most to
        // AMissingFileIsNamed, which relies on features.toml being absent.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    // The paths that write() returned lead nowhere after this, so a description has to be read
    // while its Files object is alive.
    ~Files() { std::filesystem::remove_all(dir_); }

    // Returns the full path, ready for read_printer_description. Writing the same name again
    // replaces the file.
    std::wstring write(const std::string& file, const std::string& text) const {
        // Binary mode keeps each \n a single byte, so the file holds exactly the text given. The
        // temporary stream is closed at the end of this statement, which means the file is
        // complete before its path is handed out.
        std::ofstream(dir_ / file, std::ios::binary) << text;
        return (dir_ / file).wstring();
    }

private:
    std::filesystem::path dir_;
};

const char kPrinter[] = "printer = \"P\"\nlanguage = \"postscript\"\nfeatures = \"features.toml\"\n";
const char kFeatures[] =
    "[\"*QX_PAPER_ORIENTATION\"]\n"                                              // 1
    "name = 32\n"                                                                // 2
    "options = [\n"                                                              // 3
    "    { keyword = \"Portrait\", name = 33 },\n"                               // 4
    "    { keyword = \"Landscape\", name = 34 },\n"                              // 5
    "]\n"                                                                        // 6
    "default = \"Portrait\"\n"                                                   // 7
    "controls.IDD_KW_ORIENTATION = [\"IDC_ORIENT_PREVIEW\"]\n"                   // 8
    "\n"                                                                         // 9
    "[\"*QX_MIRROR\"]\n"                                                         // 10
    "name = 38\n"                                                                // 11
    "options = [\n"                                                              // 12
    "    { keyword = \"False\", name = 12 },\n"                                  // 13
    "    { keyword = \"True\", name = 11, controls.IDD_KW_ORIENTATION = \"IDC_ORIENT_MIRROR\" },\n"  // 14
    "]\n"                                                                        // 15
    "default = \"False\"\n";                                                     // 16

// Changes the first occurrence only, so `from` has to be specific enough to hit the intended line.
// A pattern that is not found fails the test; otherwise the case would go on with an unchanged,
// valid file. EXPECT is used because ASSERT cannot return from a function that has a result.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(PrinterDescription, ReadsFeaturesInTheirOrderWithTheirControls) {
    Files files("good");
    // The features' file has to exist before the printer file is read, since reading the printer
    // file reads it too.
    files.write("features.toml", kFeatures);
    PrinterDescription description =
        read_printer_description(files.write("p.toml", std::string(kPrinter) + "[defaults]\n\"*QX_MIRROR\" = \"True\"\n"));
    // ASSERT, because the lines below index into the vector; the same holds for the options and
    // controls further down.
    ASSERT_EQ(description.features.size(), 2u);
    const DescribedFeature& orientation = description.features[0];
    EXPECT_EQ(orientation.keyword, L"*QX_PAPER_ORIENTATION");
    EXPECT_EQ(orientation.name_string, 32u);
    // Lines count from 1, and a feature's line is that of its table header.
    EXPECT_EQ(orientation.line, 1);
    ASSERT_EQ(orientation.options.size(), 2u);
    EXPECT_EQ(orientation.options[1].keyword, L"Landscape");
    EXPECT_EQ(orientation.options[1].name_string, 34u);
    ASSERT_EQ(orientation.controls.size(), 1u);
    EXPECT_EQ(orientation.controls[0].template_id, IDD_KW_ORIENTATION);
    EXPECT_EQ(orientation.controls[0].control_id, IDC_ORIENT_PREVIEW);
    // An option's own control is the feature's too.
    const DescribedFeature* mirror = description.feature(L"*QX_MIRROR");
    ASSERT_NE(mirror, nullptr);
    ASSERT_EQ(mirror->option(L"True")->controls.size(), 1u);
    // The feature has no controls entry of its own: this one was collected from its option True.
    EXPECT_EQ(mirror->controls.size(), 1u);
    // The features' file sets *QX_MIRROR to False and the printer's [defaults] sets it to True, so
    // the two expectations show one default kept and one overridden.
    qxhost::FeatureSettings settings = qxhost::default_settings(description);
    EXPECT_EQ(settings.at(L"*QX_PAPER_ORIENTATION"), L"Portrait");
    EXPECT_EQ(settings.at(L"*QX_MIRROR"), L"True");  // the printer's own default
}

// Lacking a feature moves it from feature() to lacked() instead of dropping it, so its controls
// can still be found, while default_settings gives it no entry.
TEST(PrinterDescription, ALackedFeatureKeepsItsControlsApart) {
    Files files("lacks");
    files.write("features.toml", kFeatures);
    PrinterDescription description =
        read_printer_description(files.write("p.toml", std::string(kPrinter) + "lacks = [\"*QX_MIRROR\"]\n"));
    EXPECT_EQ(description.feature(L"*QX_MIRROR"), nullptr);
    ASSERT_NE(description.lacked(L"*QX_MIRROR"), nullptr);
    EXPECT_FALSE(qxhost::default_settings(description).contains(L"*QX_MIRROR"));
}

// One faulty pair of files. `name` serves both as the trace text and as the folder name, so it
// must be unique among the cases. `message` is what has to follow the file name directly,
// beginning with the colon before the line number.
struct FaultCase {
    const char* name;
    std::string printer;
    std::string features;
    const char* file;  // which of the two the message names
    const char* message;
};

TEST(PrinterDescription, EachFaultNamesItsFileAndLine) {
    const std::string p = kPrinter;
    const FaultCase cases[] = {
        {"unknown_keyword", p, replaced(kFeatures, "*QX_MIRROR", "*QX_MIRRORED"), "features.toml",
         ":10: the keyword *QX_MIRRORED is in no table of the library"},
        {"option_twice", p, replaced(kFeatures, "\"Landscape\"", "\"Portrait\""), "features.toml",
         ":5: the option Portrait of *QX_PAPER_ORIENTATION is given twice"},
        {"default_no_option", p, replaced(kFeatures, "default = \"Portrait\"", "default = \"Upright\""), "features.toml",
         ":7: the default Upright is no option of *QX_PAPER_ORIENTATION"},
        {"unknown_control", p, replaced(kFeatures, "IDC_ORIENT_MIRROR", "IDC_ORIENT_MIRORR"), "features.toml",
         ":14: there is no control IDC_ORIENT_MIRORR in resource.h"},
        {"unknown_template", p, replaced(kFeatures, "controls.IDD_KW_ORIENTATION = [", "controls.IDD_KW_ORIENTATON = ["),
         "features.toml", ":8: there is no template IDD_KW_ORIENTATON in dialog_ids.h"},
        {"syntax", p, replaced(kFeatures, "name = 38", "name = 38 38"), "features.toml", ":11: "},
        {"string_id_text", p, replaced(kFeatures, "name = 38", "name = \"Mirror\""), "features.toml",
         ":11: the name of *QX_MIRROR is a string id, a number"},
        {"no_such_string_id", p, replaced(kFeatures, "name = 38", "name = 70000"), "features.toml",
         ":11: the name of *QX_MIRROR 70000 is no string id (1 to 65535)"},
        {"icon_row_option", p,
         std::string(kFeatures) + "\n[\"*QXOutputOrder\"]\nname = 704\noptions = [\n    { keyword = \"Backwards\", name = 706 },\n]\n"
                                  "default = \"Backwards\"\n",
         "features.toml", ":21: the icon rows of *QXOutputOrder have no option Backwards"},
        {"unknown_key", p, replaced(kFeatures, "name = 38", "name = 38\ntitle = 38"), "features.toml",
         ":12: unknown key title in *QX_MIRROR"},
        {"tree_of_a_feature", p, replaced(kFeatures, "name = 38", "name = 38\ntree = true"), "features.toml",
         ":12: the tree lists every feature of the tables: *QX_MIRROR needs no tree = ..."},
        {"tree_without_name", p, std::string(kFeatures) + "\n[\"%PageOrder\"]\ntree = true\ndefault = \"1\"\n", "features.toml",
         ":19: %PageOrder is listed in the tree and has no name"},
        {"category_not_in_tree", p, std::string(kFeatures) + "\n[\"%PageOrder\"]\ncategory = 16\ndefault = \"1\"\n",
         "features.toml", ":19: %PageOrder has a category and is not listed in the tree"},
        {"unit_with_options", p, replaced(kFeatures, "name = 38", "name = 38\nunit = 1974"), "features.toml",
         ":12: *QX_MIRROR has options: only a value has a unit"},
        {"printer_syntax", p + "lacks = [\"*QX_MIRROR\"\n", kFeatures, "p.toml", ":4: "},
        {"lacks_unknown", p + "lacks = [\"*QX_MIROR\"]\n", kFeatures, "p.toml",
         ":4: the features' file has no *QX_MIROR"},
        {"default_of_printer", p + "[defaults]\n\"*QX_MIRROR\" = \"Maybe\"\n", kFeatures, "p.toml",
         ":5: the default Maybe is no option of *QX_MIRROR"},
        {"pcl_has_postscript_keyword", replaced(p, "postscript", "pcl"), kFeatures, "p.toml",
         ":2: the pcl dialog tables have no *QX_MIRROR: the printer lacks it"},
        {"unknown_language", replaced(p, "postscript", "escp"), kFeatures, "p.toml",
         ":2: the language is postscript or pcl, not escp"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so the folder of one case is gone before the next case starts.
        Files files(c.name);
        files.write("features.toml", c.features);
        std::wstring printer = files.write("p.toml", c.printer);
        try {
            read_printer_description(printer);
            // Reached only when the read returns normally, which means that the fault went
            // unnoticed.
            ADD_FAILURE() << "no fault";
        } catch (const DescriptionError& error) {
            std::string message = error.what();
            // A message has to fit on one line, even for a syntax error.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            // "p.toml" does not occur within "features.toml", so a message that blames the wrong
            // file is not taken for the right one.
            std::size_t file_end = message.find(c.file);
            ASSERT_NE(file_end, std::string::npos) << message;
            // rfind with position 0 looks only at the start, which makes this a starts-with test:
            // after "features.toml" the rest must begin with, say, ":10: the keyword". Further
            // text after the expected part is accepted.
            EXPECT_EQ(message.substr(file_end + std::string(c.file).size()).rfind(c.message, 0), 0u) << message;
        }
    }
}

// Only the printer file is written, so the fault lies in the file it refers to. The message names
// that file without a line number.
TEST(PrinterDescription, AMissingFileIsNamed) {
    Files files("missing");
    std::wstring printer = files.write("p.toml", kPrinter);
    try {
        read_printer_description(printer);
        ADD_FAILURE() << "no fault";
    } catch (const DescriptionError& error) {
        EXPECT_NE(std::string(error.what()).find("features.toml: cannot be read"), std::string::npos) << error.what();
    }
}

// The shipped descriptions.

PrinterDescription shipped(const char* file) { return read_printer_description((kPrinters / file).wstring()); }

// Looks among the printer's features first and then among those it lacks; null means that the
// description does not know the keyword at all. Callers keep the description in a local for as
// long as they use the result.
const DescribedFeature* described(const PrinterDescription& printer, const std::wstring& keyword) {
    const DescribedFeature* feature = printer.feature(keyword);
    return feature != nullptr ? feature : printer.lacked(keyword);
}

// Every printer-description keyword of the tables is described, and every
// option that an icon row's condition asks for is one of its feature's.
TEST(ShippedDescriptions, DescribeEveryKeywordAndConditionOfTheTables) {
    // The PostScript description alone is held against both the pcl and the postscript tables; a
    // keyword it lists as lacking counts as described.
    PrinterDescription ps = shipped("qixing-ps.toml");
    std::vector<std::span<const qx::FeatureEntry>> tables;
    for (int pcl = 0; pcl < 2; ++pcl)
        for (int alternate = 0; alternate < 2; ++alternate) tables.push_back(qx::dialog_table(pcl, alternate));
    tables.push_back(qx::IconRuleTable);
    tables.push_back(qx::NewIconRuleTable);
    for (std::span<const qx::FeatureEntry> table : tables) {
        for (const qx::FeatureEntry& row : table) {
            std::wstring keyword = text_of(row.keyword);
            // Keywords without the leading asterisk, such as %PageOrder, are not required here.
            if (keyword.starts_with(L'*')) {
                EXPECT_NE(described(ps, keyword), nullptr) << std::string(keyword.begin(), keyword.end());
            }
            // In a row with conditions, `value` is their number. The null test comes first, so
            // that `value` is not taken for a count in a row without any.
            for (std::uint32_t i = 0; row.conditions != nullptr && i < row.value; ++i) {
                std::wstring asked = text_of(row.conditions[i].keyword);
                std::wstring option = text_of(row.conditions[i].option);
                const DescribedFeature* feature = described(ps, asked);
                // ASSERT, because the next check goes through the pointer.
                ASSERT_NE(feature, nullptr) << std::string(asked.begin(), asked.end());
                EXPECT_NE(feature->option(option), nullptr)
                    << std::string(asked.begin(), asked.end()) << "=" << std::string(option.begin(), option.end());
            }
        }
    }
}

// Compares template and control id together, so a control counts only on the page it is listed
// for. The feature's list also holds the controls of its options, so one that only an option names
// is found too.
bool owns(const DescribedFeature* feature, std::uint16_t template_id, int control_id) {
    if (feature == nullptr) return false;
    for (const qxhost::FeatureControl& control : feature->controls)
        if (control.template_id == template_id && control.control_id == control_id) return true;
    return false;
}

// The PCL printer lacks what only PostScript has: those controls are on its
// pages, disabled, and live on the PostScript printer's.
TEST(ShippedDescriptions, ThePclPrinterLacksThePostScriptOnlyControls) {
    PrinterDescription ps = shipped("qixing-ps.toml");
    PrinterDescription pcl = shipped("qixing-pcl.toml");
    // Checks that each file declares its language before the two are compared, so a mix-up of the
    // files shows here first.
    EXPECT_EQ(ps.language, qxhost::PrinterLanguage::postscript);
    EXPECT_EQ(pcl.language, qxhost::PrinterLanguage::pcl);
    const std::pair<std::uint16_t, int> postscript_only[] = {
        {IDD_KW_ORIENTATION, IDC_ORIENT_LANDSCAPE_ROTATION}, {IDD_KW_ORIENTATION, IDC_ORIENT_ROTATE_180},
        {IDD_KW_ORIENTATION, IDC_ORIENT_MIRROR},             {IDD_KW_ORIENTATION, IDC_ORIENT_NEGATIVE},
        {IDD_KW_WATERMARK, IDC_WATERMARK_FOREGROUND},        {IDD_KW_WATERMARK, IDC_WATERMARK_OUTLINE},
    };
    for (auto [template_id, control_id] : postscript_only) {
        SCOPED_TRACE(control_id);
        // Both helpers search every feature of one list, because the table above gives controls
        // and not the keywords that own them.
        auto lacking = [&](const PrinterDescription& printer) {
            for (const DescribedFeature& f : printer.lacking)
                if (owns(&f, template_id, control_id)) return true;
            return false;
        };
        auto having = [&](const PrinterDescription& printer) {
            for (const DescribedFeature& f : printer.features)
                if (owns(&f, template_id, control_id)) return true;
            return false;
        };
        EXPECT_TRUE(lacking(pcl));
        // Not implied by the line before: a control may be listed by several features, and one
        // that the printer has would keep it in use.
        EXPECT_FALSE(having(pcl));
        EXPECT_TRUE(having(ps));
    }
}

}  // namespace
