// The preview boxes of the library's templates (the etched frames where a
// driver UI shows the sheet the settings would give): orientation, pages per
// sheet, booklet, finishing, watermark and margins, drawn as a plain sheet
// picture from the current settings and set into a bitmap static laid inside
// the frame. Drawn with GDI alone, from nothing but the settings, the
// library's strings and the window's font, the same settings give the same
// picture on every run.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "printer_description.h"

namespace qxhost {

// The bitmaps set into the window's preview boxes; the caller deletes them
// once the window is gone.
std::vector<HBITMAP> draw_preview_boxes(HMODULE library, const PrinterDescription& printer, const FeatureSettings& settings,
                                        HWND window, std::uint16_t template_id);

// The watermark that the watermark editor shows and its preview draws: the
// current one, or the first named one when the current setting is none.
std::wstring edited_watermark(HMODULE library, const PrinterDescription& printer, const FeatureSettings& settings);

// The control identifiers of the preview boxes the host draws.
bool is_preview_box(int control_id);

}  // namespace qxhost
