// Reads a printer description: a small TOML file for the printer (its name,
// its language, the features it lacks, its own defaults) and the features'
// file that it names, which says once for every printer-description keyword
// of the library's tables which strings name it and its options and which
// controls of the templates show it. Everything is checked as it is read, so
// that the host stops before it has made a single picture, with one line
// that names the file and the line of the fault.
#include "printer_description.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string_view>

// Has to stand before the include, where toml++ reads it: with exceptions on, toml::parse returns
// a table and throws parse_error, which Source::parse relies on.
#define TOML_EXCEPTIONS 1
#include <toml++/toml.h>

#include "description_symbols.h"
#include "dialog_tables.h"
#include "icon_lookup.h"
#include "icon_tables.h"

namespace qxhost {

// Null when there is no such option. The pointer leads into `options` and lasts only until that
// vector changes.
const DescribedOption* DescribedFeature::option(const std::wstring& wanted) const {
    for (const DescribedOption& o : options)
        if (o.keyword == wanted) return &o;
    return nullptr;
}

namespace {

// The one search behind feature() and lacked(), also used while a description is still being read.
// The match is exact, and the result points into the vector passed in.
const DescribedFeature* find_feature(const std::vector<DescribedFeature>& features, const std::wstring& keyword) {
    for (const DescribedFeature& f : features)
        if (f.keyword == keyword) return &f;
    return nullptr;
}

}  // namespace

const DescribedFeature* PrinterDescription::feature(const std::wstring& keyword) const {
    return find_feature(features, keyword);
}

// read_printer_description puts a described feature either here or among `features`, so a keyword
// unknown to both lists is not described at all.
const DescribedFeature* PrinterDescription::lacked(const std::wstring& keyword) const {
    return find_feature(lacking, keyword);
}

// Takes the defaults as they stand after the printer's own "defaults" have replaced those of the
// features' file. Lacked features get no setting.
FeatureSettings default_settings(const PrinterDescription& description) {
    FeatureSettings settings;
    for (const DescribedFeature& f : description.features) settings[f.keyword] = f.default_option;
    return settings;
}

const char* language_name(PrinterLanguage language) {
    return language == PrinterLanguage::pcl ? "pcl" : "postscript";
}

namespace {

// The descriptions are UTF-8; the host speaks UTF-16 (wchar_t is 32 bits
// wide natively, where the tests run too).
std::wstring from_utf8(std::string_view text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        char32_t c = byte;
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits. E7 A1
        // AE: two follow, E7 & 0x0F is 7, then 7 << 6 | 0x21 is 0x1E1, and 0x1E1 << 6 | 0x2E is
        // U+786E.
        std::size_t extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        if (extra != 0) c = byte & (0x3F >> extra);
        // The bound on i + k keeps a sequence cut off at the end from reading past the text.
        for (std::size_t k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += extra + 1;
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0x10000) {
                // Past U+FFFF a 16-bit wchar_t needs a surrogate pair: U+1F5A8 leaves 0xF5A8,
                // whose upper bits 0x3D give D83D and whose lower ten bits 0x1A8 give DDA8.
                c -= 0x10000;
                out.push_back(wchar_t(0xD800 + (c >> 10)));
                out.push_back(wchar_t(0xDC00 + (c & 0x3FF)));
                continue;
            }
        }
        out.push_back(wchar_t(c));
    }
    return out;
}

std::string to_utf8(std::wstring_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = char32_t(text[i]);
        // Undoes the pair that from_utf8 makes: D83D DDA8 gives 0x10000 + (0x3D << 10) + 0x1A8 =
        // U+1F5A8. The ++i consumes the second half, so that the loop does not encode it again.
        if (sizeof(wchar_t) == 2 && c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            // U+00C9 becomes C3 89: its upper bits, 3, go into the lead byte and its lower six, 9,
            // into the next. The longer forms below split off six bits at a time in the same way.
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Copies a table field, which must not be null, up to its terminating zero, so that it compares
// with the keywords read from the files.
std::wstring row_text(const char16_t* field) {
    std::wstring text;
    for (; *field != u'\0'; ++field) text.push_back(wchar_t(*field));
    return text;
}

// The printer-description keywords ("*..." keys) of the library's tables:
// of the dialog tables of each language, and of the icon rule tables with the
// keywords that their rows' conditions ask about.
struct TableKeywords {
    // Filled by the `pcl` argument of dialog_table and read by int(language), so PrinterLanguage
    // must number postscript 0 and pcl 1.
    std::set<std::wstring> dialog[2];  // by PrinterLanguage
    // The dialog keywords of both languages together with those of the icon tables; a keyword may
    // be here and in neither set above.
    std::set<std::wstring> all;

    TableKeywords() {
        // The two alternate tables of a language go into one set: a keyword found in either counts
        // as the language's.
        for (int pcl = 0; pcl < 2; ++pcl)
            for (int alternate = 0; alternate < 2; ++alternate)
                for (const qx::FeatureEntry& row : qx::dialog_table(pcl, alternate)) add(row.keyword, &dialog[pcl]);
        for (std::span<const qx::FeatureEntry> table : {std::span<const qx::FeatureEntry>(qx::IconRuleTable),
                                                        std::span<const qx::FeatureEntry>(qx::NewIconRuleTable)}) {
            for (const qx::FeatureEntry& row : table) {
                add(row.keyword, nullptr);
                // `value` is read as the number of conditions only where a row has any, hence the
                // null test first.
                for (std::uint32_t i = 0; row.conditions != nullptr && i < row.value; ++i)
                    add(row.conditions[i].keyword, nullptr);
            }
        }
    }

    // `of_language` is null for the icon tables, which belong to no one language. Keys without a
    // leading "*" are dropped here.
    void add(const char16_t* field, std::set<std::wstring>* of_language) {
        std::wstring keyword = row_text(field);
        if (!keyword.starts_with(L'*')) return;
        all.insert(keyword);
        if (of_language != nullptr) of_language->insert(keyword);
    }
};

// Built on the first call and kept until the program ends, so callers may hold references to its
// sets.
const TableKeywords& table_keywords() {
    static const TableKeywords keywords;
    return keywords;
}

// The options that the icon rows of a keyword name, in the table that
// GetIconResourceTable hands out for it; empty when it has no rows there.
std::set<std::wstring> icon_options(const std::wstring& keyword) {
    std::u16string key(keyword.begin(), keyword.end());
    std::set<std::wstring> options;
    // The table handed out may hold rows of other keywords too, so each row is compared again.
    for (const qx::FeatureEntry& row : qx::icon_resource_table(key.c_str()))
        if (row_text(row.keyword) == keyword) options.insert(row_text(row.option));
    return options;
}

// Callers take any negative result as unknown, so a symbol whose own value is negative counts as
// unknown as well.
int symbol_value(std::span<const symbols::Symbol> symbols, std::string_view name) {
    for (const symbols::Symbol& s : symbols)
        if (name == s.name) return s.value;
    return -1;
}

// One file being read: every fault names it and a line.
class Source {
public:
    explicit Source(std::wstring file) : file_(std::move(file)) {}

    const std::wstring& file() const { return file_; }

    // The text reads FILE:LINE: what. Since it does not return, the readers below use a node
    // straight after checking it.
    [[noreturn]] void fault(int line, const std::string& what) const {
        throw DescriptionError(to_utf8(file_) + ":" + std::to_string(line) + ": " + what);
    }
    [[noreturn]] void fault(const toml::node& node, const std::string& what) const {
        fault(int(node.source().begin.line), what);
    }

    // Reads the bytes unchanged and passes a syntax error on as a fault of this file, so that
    // callers meet DescriptionError for bad syntax as for bad content. A file that does not open
    // has no line to name.
    toml::table parse() const {
        std::ifstream in(std::filesystem::path(file_), std::ios::binary);
        if (!in) throw DescriptionError(to_utf8(file_) + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        try {
            return toml::parse(text.str(), to_utf8(file_));
        } catch (const toml::parse_error& error) {
            fault(int(error.source().begin.line), std::string(error.description()));
        }
    }

    // The reference points into the node, so the parsed table must outlive its use. `what` begins
    // the message and is worded as its subject.
    const std::string& string(const toml::node& node, const std::string& what) const {
        if (!node.is_string()) fault(node, what + " is a string in quotes");
        return node.as_string()->get();
    }

    // The range is tested on the 64-bit number before it is narrowed, so 65537 is refused instead
    // of turning into 1. As 0 is refused too, a result is nonzero.
    unsigned string_id(const toml::node& node, const std::string& what) const {
        if (!node.is_integer()) fault(node, what + " is a string id, a number");
        std::int64_t id = node.as_integer()->get();
        if (id < 1 || id > 65535) fault(node, what + " " + std::to_string(id) + " is no string id (1 to 65535)");
        return unsigned(id);
    }

    // Each key of `table` must be one of `known`.
    void only_keys(const toml::table& table, std::initializer_list<std::string_view> known, const std::string& where) const {
        // Optional keys are merely looked up with get(), so without this check a misspelt one
        // would be ignored in silence.
        for (const auto& [key, node] : table)
            if (std::find(known.begin(), known.end(), key.str()) == known.end())
                fault(node, "unknown key " + std::string(key.str()) + " in " + where);
    }

    // controls.TEMPLATE = "CONTROL" or ["CONTROL", ...], by their symbols.
    void read_controls(const toml::node& node, std::vector<FeatureControl>& out) const {
        // Appends one entry for each pair of template and control: a template with a list of two
        // controls adds two entries with the same template id. `out` keeps what it already holds.
        const toml::table* by_template = node.as_table();
        if (by_template == nullptr) fault(node, "controls are a table: TEMPLATE = [\"CONTROL\", ...]");
        for (const auto& [name, controls] : *by_template) {
            int template_id = symbol_value(symbols::kTemplates, name.str());
            if (template_id < 0) fault(controls, "there is no template " + std::string(name.str()) + " in dialog_ids.h");
            // Shared by both spellings, the list and the single string; a control that is neither
            // faults in string().
            auto add = [&](const toml::node& control) {
                const std::string& symbol = string(control, "a control");
                int id = symbol_value(symbols::kControls, symbol);
                if (id < 0) fault(control, "there is no control " + symbol + " in resource.h");
                out.push_back({std::uint16_t(template_id), id});
            };
            if (const toml::array* list = controls.as_array()) {
                for (const toml::node& control : *list) add(control);
            } else {
                add(controls);
            }
        }
    }

private:
    std::wstring file_;
};

// A table's entries in the order the file writes them (toml++ keeps its keys sorted).
std::vector<std::pair<std::string, const toml::node*>> in_file_order(const toml::table& table) {
    // The entries hold pointers to the table's nodes, so the table must outlive the result.
    std::vector<std::pair<std::string, const toml::node*>> entries;
    for (const auto& [key, node] : table) entries.emplace_back(std::string(key.str()), &node);
    // Nodes compare by their place in the file, line before column, which restores the writer's
    // order for everything built from the entries.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second->source().begin < b.second->source().begin;
    });
    return entries;
}

// Checks and fills one feature, stopping at the first fault. The order matters: the name comes
// before the tree, the tree before the category, and the options before the default and the unit,
// as each later check uses what the earlier step found.
DescribedFeature read_feature(const Source& source, const std::string& keyword, const toml::node& node) {
    const toml::table* table = node.as_table();
    if (table == nullptr) source.fault(node, keyword + " is a table of its own: [\"" + keyword + "\"]");
    DescribedFeature feature;
    // Keyword, file and line are copied into the feature, as the parsed tree is gone once
    // read_features returns.
    feature.keyword = from_utf8(keyword);
    feature.file = source.file();
    feature.line = int(node.source().begin.line);
    // "%...": a setting of the driver's own, which the library's tables
    // leave to the driver; every other keyword is one of the tables'.
    if (!keyword.starts_with('%') && !table_keywords().all.contains(feature.keyword))
        source.fault(node, "the keyword " + keyword + " is in no table of the library");
    source.only_keys(*table, {"name", "options", "default", "controls", "tree", "category", "unit"}, keyword);

    // The driver's own settings of a dialog may go without names: no list
    // of features shows them.
    bool own = keyword.starts_with('%');
    const toml::node* name = table->get("name");
    if (name == nullptr && !own) source.fault(node, keyword + " has no name");
    if (name != nullptr) {
        feature.name_string = source.string_id(*name, "the name of " + keyword);
        feature.name_line = int(name->source().begin.line);
    }
    // The tree lists every feature, and those of the driver's own settings
    // that say so; one it lists needs a name to show.
    feature.in_tree = !own;
    // Only a "%" setting may carry this key; for a keyword of the tables even tree = true is a
    // fault, since it is listed anyway.
    if (const toml::node* tree = table->get("tree")) {
        const toml::value<bool>* listed = tree->as_boolean();
        if (listed == nullptr) source.fault(*tree, "tree of " + keyword + " is true or false");
        if (!own) source.fault(*tree, "the tree lists every feature of the tables: " + keyword + " needs no tree = ...");
        feature.in_tree = listed->get();
        if (feature.in_tree && name == nullptr) source.fault(*tree, keyword + " is listed in the tree and has no name");
    }
    // A category makes sense only for a listed feature, so in_tree has to be settled by now.
    if (const toml::node* category = table->get("category")) {
        feature.category_string = source.string_id(*category, "the category of " + keyword);
        if (!feature.in_tree) source.fault(*category, keyword + " has a category and is not listed in the tree");
    }
    // The node is kept for a check further down: whether a unit is allowed depends on the options,
    // which are not read yet.
    const toml::node* unit = table->get("unit");
    if (unit != nullptr) feature.unit_string = source.string_id(*unit, "the unit of " + keyword);

    if (const toml::node* options = table->get("options")) {
        const toml::array* list = options->as_array();
        if (list == nullptr) source.fault(*options, "the options of " + keyword + " are a list");
        // Looked up once for the whole list. An empty set means that the keyword has no icon rows,
        // and then no option is held against them.
        std::set<std::wstring> icon_named = icon_options(feature.keyword);
        for (const toml::node& entry : *list) {
            const toml::table* option = entry.as_table();
            if (option == nullptr) source.fault(entry, "an option is { keyword = \"...\", name = ID }");
            source.only_keys(*option, {"keyword", "name", "argument", "controls"}, "an option of " + keyword);
            const toml::node* option_keyword = option->get("keyword");
            const toml::node* option_name = option->get("name");
            if (option_keyword == nullptr || (option_name == nullptr && !own))
                source.fault(entry, "an option of " + keyword + " needs a keyword and a name");
            const std::string& text = source.string(*option_keyword, "the keyword of an option");
            DescribedOption described;
            described.keyword = from_utf8(text);
            if (option_name != nullptr) described.name_string = source.string_id(*option_name, "the name of option " + text);
            described.line = int(entry.source().begin.line);
            if (const toml::node* argument = option->get("argument"))
                described.name_argument = from_utf8(source.string(*argument, "the argument of option " + text));
            // The new option is not in the list yet, so a match can only be an earlier one with
            // the same keyword.
            if (feature.option(described.keyword) != nullptr)
                source.fault(entry, "the option " + text + " of " + keyword + " is given twice");
            // A tree shows an option with the icon its rows choose: an option
            // that the rows do not know would show none.
            if (!icon_named.empty() && !icon_named.contains(described.keyword))
                source.fault(entry, "the icon rows of " + keyword + " have no option " + text);
            if (const toml::node* controls = option->get("controls")) source.read_controls(*controls, described.controls);
            // Moved in only after its checks and its controls are done; `described` is not used
            // afterwards.
            feature.options.push_back(std::move(described));
        }
    }

    // Required even without options, where it is the starting value and any string will do. With
    // options it must be one of them, so this follows the loop that reads them.
    const toml::node* default_option = table->get("default");
    if (default_option == nullptr) source.fault(node, keyword + " has no default");
    feature.default_option = from_utf8(source.string(*default_option, "the default of " + keyword));
    if (!feature.options.empty() && feature.option(feature.default_option) == nullptr)
        source.fault(*default_option, "the default " + to_utf8(feature.default_option) + " is no option of " + keyword);
    if (unit != nullptr && !feature.options.empty()) source.fault(*unit, keyword + " has options: only a value has a unit");

    if (const toml::node* controls = table->get("controls")) source.read_controls(*controls, feature.controls);
    // The feature's list ends up with its own controls and then those of its options in order,
    // while each option keeps its own copy. One control of the feature and two options with two
    // each make five.
    for (const DescribedOption& option : feature.options)
        feature.controls.insert(feature.controls.end(), option.controls.begin(), option.controls.end());
    return feature;
}

std::vector<DescribedFeature> read_features(const Source& source) {
    // Kept in a variable because the loop below runs over pointers into it; a temporary would be
    // gone before the first feature is read.
    toml::table file = source.parse();
    std::vector<DescribedFeature> features;
    for (const auto& [keyword, node] : in_file_order(file)) features.push_back(read_feature(source, keyword, *node));
    return features;
}

}  // namespace

// Reads the printer's file, then the whole features' file, then sorts the features into had and
// lacked, and last applies the printer's defaults. `source` names the printer's file in faults and
// `catalogue` the features' file, so each message points to the file that holds the mistake.
PrinterDescription read_printer_description(const std::wstring& file) {
    Source source(file);
    toml::table printer = source.parse();
    PrinterDescription description;
    description.file = file;
    source.only_keys(printer, {"printer", "language", "features", "lacks", "defaults"}, "a printer's description");
    const toml::node* name = printer.get("printer");
    const toml::node* language = printer.get("language");
    const toml::node* features = printer.get("features");
    if (name == nullptr || language == nullptr || features == nullptr)
        source.fault(1, "a printer's description names its printer, language and features");
    description.printer_name = from_utf8(source.string(*name, "the printer's name"));
    const std::string& language_text = source.string(*language, "the language");
    description.language_line = int(language->source().begin.line);
    if (language_text == "postscript") description.language = PrinterLanguage::postscript;
    else if (language_text == "pcl") description.language = PrinterLanguage::pcl;
    else source.fault(*language, "the language is postscript or pcl, not " + language_text);

    // A relative name is looked up beside the printer's file, not in the current directory; an
    // absolute one replaces the folder.
    std::filesystem::path features_path = std::filesystem::path(file).parent_path() /
                                          std::filesystem::path(from_utf8(source.string(*features, "the features' file")));
    Source catalogue(features_path.wstring());
    // Lacked features are read and checked like the rest, so a fault in one of them stops the
    // reading too.
    std::vector<DescribedFeature> all = read_features(catalogue);

    std::set<std::wstring> lacks;
    if (const toml::node* node = printer.get("lacks")) {
        const toml::array* list = node->as_array();
        if (list == nullptr) source.fault(*node, "lacks is a list of keywords");
        for (const toml::node& entry : *list) {
            std::wstring keyword = from_utf8(source.string(entry, "a keyword"));
            // A lacked keyword must be described, which catches misspellings that would otherwise
            // leave the feature in.
            if (find_feature(all, keyword) == nullptr)
                source.fault(entry, "the features' file has no " + to_utf8(keyword));
            if (!lacks.insert(keyword).second) source.fault(entry, to_utf8(keyword) + " is lacked twice");
        }
    }
    // A feature is refused below only when the other language's dialog tables hold it and this
    // one's do not. One that is in neither, such as a "%" setting, passes.
    const std::set<std::wstring>& own_tables = table_keywords().dialog[int(description.language)];
    const std::set<std::wstring>& other_tables = table_keywords().dialog[1 - int(description.language)];
    for (DescribedFeature& feature : all) {
        // The keyword is tested before the move empties the feature. Both lists keep the order of
        // the features' file.
        if (lacks.contains(feature.keyword)) {
            description.lacking.push_back(std::move(feature));
            continue;
        }
        // A panel for a keyword that only the other language's tables hold:
        // a printer of this language cannot have it.
        if (other_tables.contains(feature.keyword) && !own_tables.contains(feature.keyword))
            source.fault(*language, "the " + std::string(language_name(description.language)) + " dialog tables have no " +
                                to_utf8(feature.keyword) + ": the printer lacks it");
        description.features.push_back(std::move(feature));
    }

    // Comes after the sorting, so a default for a lacked feature is refused as one that the
    // printer does not have.
    if (const toml::node* node = printer.get("defaults")) {
        const toml::table* defaults = node->as_table();
        if (defaults == nullptr) source.fault(*node, "defaults is a table: \"KEYWORD\" = \"OPTION\"");
        for (const auto& [key, value] : in_file_order(*defaults)) {
            std::wstring keyword = from_utf8(key);
            auto feature = std::find_if(description.features.begin(), description.features.end(),
                                        [&](const DescribedFeature& f) { return f.keyword == keyword; });
            if (feature == description.features.end()) source.fault(*value, "the printer has no feature " + key);
            std::wstring option = from_utf8(source.string(*value, "a default"));
            // A feature without options takes any string, as in the features' file.
            if (!feature->options.empty() && feature->option(option) == nullptr)
                source.fault(*value, "the default " + to_utf8(option) + " is no option of " + key);
            feature->default_option = option;
        }
    }
    return description;
}

}  // namespace qxhost
