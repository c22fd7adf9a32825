// `preview OUTDIR`: renders every dialog template, icon image, bitmap and
// cursor of the edition into PNG files and writes OUTDIR/index.html.
#pragma once

#include "command_line.h"
#include "library_binding.h"

namespace qxhost {

void run_preview(const LanguageLibrary& library, const PreviewRequest& request);

}  // namespace qxhost
