// Two small printer descriptions built in code, one per printer language,
// for filling pages before the description files are read.
#pragma once

#include <vector>

#include "printer_description.h"

namespace qxhost {

// The PostScript printer, then the PCL one.
std::vector<PrinterDescription> stand_in_printers();

}  // namespace qxhost
