// The host's fillers, one for each printer it has a description of: the
// sheets of a printer language and the dialogs are filled with the printer
// of that language, each at its default settings.
#pragma once

#include <memory>
#include <vector>

#include "library_binding.h"
#include "page_filler.h"
#include "printer_description.h"
#include "window_filler.h"

namespace qxhost {

class Filling {
public:
    // The printers outlive the filling.
    Filling(const LanguageLibrary& library, std::vector<const PrinterDescription*> printers);

    // Fills the windows of the sheets of that table (pcl 1: the PCL
    // tables); fills nothing when no description is of that language. A
    // dialog outside the sheets is filled for the first printer that lacks
    // no feature with a control in it, or else the first printer.
    WindowFiller for_table(int pcl);
    WindowFiller for_dialogs();

private:
    std::vector<const PrinterDescription*> printers_;
    std::vector<std::unique_ptr<PageFiller>> fillers_;  // one per printer
};

// Whether the printer lacks a feature that has a control in the template.
bool lacks_a_control_of(const PrinterDescription& printer, std::uint16_t template_id);

}  // namespace qxhost
