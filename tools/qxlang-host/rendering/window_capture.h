// Pictures of live windows, taken from the window's own device context once
// it has painted: frame, caption and every child control as the user sees it.
#pragma once

#include <windows.h>

#include "image.h"

namespace qxhost {

// Repaints the window and its children and handles what that queues.
void settle(HWND window);

// The whole window rectangle, opaque, with the texts it shows (shown_texts).
// The window must be shown.
Image capture_window(HWND window);

// The same for a pop-up just shown (a combo's list, a tooltip): under Wine
// its pixels exist only once the display has mapped it and it has painted
// again, which can come after the first repaint. Read until two reads in a
// row agree and show more than one colour; a pop-up that never does stops
// the host rather than leave a blank picture.
Image capture_painted_popup(HWND popup);

// 32-bit top-down DIB section of the given size, for drawing into.
struct DibCanvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;

    DibCanvas(int w, int h);
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;
};

}  // namespace qxhost
