#include "window_capture.h"

#include <algorithm>

#include "host_error.h"
#include "shown_texts.h"

namespace qxhost {

DibCanvas::DibCanvas(int w, int h) : width(w), height(h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) throw HostError("cannot create a " + std::to_string(w) + "x" + std::to_string(h) + " bitmap");
    pixels = static_cast<std::uint32_t*>(bits);
    dc = CreateCompatibleDC(nullptr);
    previous = SelectObject(dc, bitmap);
}

DibCanvas::~DibCanvas() {
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

void settle(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Controls post work to themselves (layout, deferred painting): let it run.
    for (int round = 0; round < 5; ++round) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    GdiFlush();
}

namespace {

// Wine keeps every window's pixels in memory of its own, where the window's
// device context reads them, but its PrintWindow draws no child controls.
// Windows composes frames on the desktop, where only PrintWindow sees them.
bool under_wine() {
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

}  // namespace

Image capture_window(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) throw HostError("a window of no size cannot be pictured");
    DibCanvas canvas(width, height);
    if (under_wine()) {
        HDC source = GetWindowDC(window);
        BitBlt(canvas.dc, 0, 0, width, height, source, 0, 0, SRCCOPY);
        ReleaseDC(window, source);
    } else {
        constexpr UINT kRenderFullContent = 2;  // PW_RENDERFULLCONTENT
        if (!PrintWindow(window, canvas.dc, kRenderFullContent)) throw HostError("cannot picture a window");
    }
    GdiFlush();
    Image image(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = canvas.pixels[i] | 0xFF000000u;
    // Read while the windows are as pictured, so that the texts are the picture's.
    image.texts = shown_texts(window);
    return image;
}

namespace {

bool one_colour(const Image& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(),
                       [&](std::uint32_t pixel) { return pixel == image.pixels.front(); });
}

}  // namespace

Image capture_painted_popup(HWND popup) {
    constexpr int kReads = 200;
    Image previous = capture_window(popup);
    for (int read = 0; read < kReads; ++read) {
        Sleep(5);  // lets the display server map the window and send its exposure
        settle(popup);
        Image now = capture_window(popup);
        if (now.pixels == previous.pixels && !one_colour(now)) return now;
        previous = std::move(now);
    }
    throw HostError("a pop-up window never finished painting");
}

}  // namespace qxhost
