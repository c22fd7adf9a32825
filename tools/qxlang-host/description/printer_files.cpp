/*
 * Settles which printer file serves each language, has both parsed, and holds the results against
 * the language library. Control runs from read_printer_descriptions through check_against to
 * check_features, which looks up string ids and dialog controls in the library's module. The first
 * fault found ends the run as a DescriptionError that names file and line, so a caller gets either
 * both descriptions checked or none.
 */
#include "printer_files.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <optional>

#include "dialog_template.h"
#include "host_error.h"
#include "module_resources.h"
#include "text.h"

namespace qxhost {

// Keeps the library path up to and including its last separator: "C:\tools\some.dll" becomes
// "C:\tools\", and PCL then gives "C:\tools\printers\qixing-pcl.toml". Without a separator npos +
// 1 wraps to 0, which leaves a relative path. The file's existence is not tested here.
std::wstring shipped_printer(PrinterLanguage language) {
    std::wstring beside = library_beside_program();
    beside.resize(beside.find_last_of(L"\\/") + 1);
    return beside + L"printers\\qixing-" + (language == PrinterLanguage::pcl ? L"pcl" : L"ps") + L".toml";
}

namespace {

// Reports against feature.file, since the lines passed in count within the features' file and not
// within the printer's own.
[[noreturn]] void fault(const DescribedFeature& feature, int line, const std::string& what) {
    throw DescriptionError(utf8(feature.file) + ":" + std::to_string(line) + ": " + what);
}

// With a buffer size of 0, LoadStringW stores a pointer to the resource text and returns its
// length, so nothing is copied. An empty string has length 0 and therefore counts as absent.
bool has_string(HMODULE module, unsigned id) {
    const wchar_t* text = nullptr;
    return LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0) > 0;
}

// The control ids of a template of the library; nothing when it has none.
std::optional<std::vector<int>> template_controls(HMODULE module, std::uint16_t id) {
    // A template that is missing and one that cannot be parsed both end as nullopt; a valid
    // template without controls gives an empty vector instead.
    std::span<const std::uint8_t> bytes = qx::res::resource_bytes(module, RT_DIALOG, MAKEINTRESOURCEW(id));
    qx::dlg::DialogTemplate dialog;
    if (bytes.empty() || !qx::dlg::parse_dialog_template(bytes.data(), bytes.size(), dialog)) return std::nullopt;
    std::vector<int> ids;
    for (const qx::dlg::DialogItem& item : dialog.items) ids.push_back(item.signed_id());
    return ids;
}

void check_features(const std::vector<DescribedFeature>& features, const LanguageLibrary& library) {
    std::string dll = utf8(library.path());
    // Each template is parsed once per call, however many controls name it; a failed lookup is
    // remembered too, as nullopt.
    std::map<std::uint16_t, std::optional<std::vector<int>>> templates;
    auto check_control = [&](const DescribedFeature& feature, int line, const FeatureControl& control) {
        auto known = templates.find(control.template_id);
        if (known == templates.end())
            known = templates.emplace(control.template_id, template_controls(library.module(), control.template_id)).first;
        // Must come before the search below, which dereferences the optional; fault never returns.
        if (!known->second) fault(feature, line, "the library has no template " + std::to_string(control.template_id));
        if (std::find(known->second->begin(), known->second->end(), control.control_id) == known->second->end())
            fault(feature, line, "template " + std::to_string(control.template_id) + " has no control " +
                                     std::to_string(control.control_id));
    };
    for (const DescribedFeature& feature : features) {
        if (feature.name_string != 0 && !has_string(library.module(), feature.name_string))
            fault(feature, feature.name_line, "string " + std::to_string(feature.name_string) + " (the name of " +
                                             utf8(feature.keyword) + ") is not in " + dll);
        if (feature.unit_string != 0 && !has_string(library.module(), feature.unit_string))
            fault(feature, feature.name_line, "string " + std::to_string(feature.unit_string) + " (the unit of " +
                                             utf8(feature.keyword) + ") is not in " + dll);
        if (feature.category_string != 0 && !has_string(library.module(), feature.category_string))
            fault(feature, feature.name_line, "string " + std::to_string(feature.category_string) + " (the category of " +
                                             utf8(feature.keyword) + ") is not in " + dll);
        // An option's string and controls are reported at the option's own line, the feature's
        // controls at the feature's line.
        for (const DescribedOption& option : feature.options) {
            if (option.name_string != 0 && !has_string(library.module(), option.name_string))
                fault(feature, option.line, "string " + std::to_string(option.name_string) + " (option " +
                                                utf8(option.keyword) + " of " + utf8(feature.keyword) + ") is not in " + dll);
            for (const FeatureControl& control : option.controls) check_control(feature, option.line, control);
        }
        for (const FeatureControl& control : feature.controls) check_control(feature, feature.line, control);
    }
}

}  // namespace

// Lacking features are checked as well, because their controls still appear on the pages,
// disabled.
void check_against(const PrinterDescription& description, const LanguageLibrary& library) {
    check_features(description.features, library);
    check_features(description.lacking, library);
}

PrinterDescriptions read_printer_descriptions(std::wstring postscript_file, std::wstring pcl_file,
                                              const LanguageLibrary& library) {
    if (postscript_file.empty()) postscript_file = shipped_printer(PrinterLanguage::postscript);
    if (pcl_file.empty()) pcl_file = shipped_printer(PrinterLanguage::pcl);
    // Both files are read before either is checked, so a syntax error in the PCL file is reported
    // ahead of a wrong language in the PostScript one.
    PrinterDescriptions descriptions{read_printer_description(postscript_file), read_printer_description(pcl_file)};
    for (PrinterLanguage language : {PrinterLanguage::postscript, PrinterLanguage::pcl}) {
        const PrinterDescription& description = descriptions.of(language);
        // Tested before the library check, so that a PostScript file given for PCL is reported as
        // the wrong language and not as a string or control fault.
        if (description.language != language)
            throw DescriptionError(utf8(description.file) + ":" + std::to_string(description.language_line) +
                                   ": the printer speaks " + language_name(description.language) +
                                   ", not " + language_name(language));
        check_against(description, library);
    }
    return descriptions;
}

}  // namespace qxhost
