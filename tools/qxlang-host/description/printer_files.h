// The printer descriptions that `preview` pictures the sheets with: one for
// the PostScript tables and one for the PCL ones, as given on the command
// line or the sample ones shipped beside the program, checked against the
// library before anything is drawn.
#pragma once

#include <string>

#include "library_binding.h"
#include "printer_description.h"

namespace qxhost {

struct PrinterDescriptions {
    PrinterDescription postscript;
    PrinterDescription pcl;

    const PrinterDescription& of(PrinterLanguage language) const {
        return language == PrinterLanguage::pcl ? pcl : postscript;
    }
};

// "printers\qixing-ps.toml" beside the program, for each language.
std::wstring shipped_printer(PrinterLanguage language);

// What needs the library: every string id that a description names is a
// string of the library, every control stands in the template named with it.
// Throws DescriptionError.
void check_against(const PrinterDescription& description, const LanguageLibrary& library);

// Reads both (a file left empty: the shipped one), checks that each is of its
// language and checks them against the library. Throws DescriptionError.
PrinterDescriptions read_printer_descriptions(std::wstring postscript_file, std::wstring pcl_file,
                                              const LanguageLibrary& library);

}  // namespace qxhost
