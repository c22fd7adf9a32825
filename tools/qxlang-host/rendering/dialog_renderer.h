// Dialog templates of the library created as live windows and pictured.
// Pop-up templates stand on their own; child templates (the panels that the
// host puts into its pages) are created inside a frame window of the host.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "template_reader.h"
#include "image.h"
#include "window_filler.h"

namespace qxhost {

class DialogStage {
public:
    explicit DialogStage(HMODULE library);
    ~DialogStage();
    DialogStage(const DialogStage&) = delete;
    DialogStage& operator=(const DialogStage&) = delete;

    // The picture covers the dialog window exactly. Throws HostError when the
    // platform refuses to create the dialog. The filler, when set, fills the
    // window first; `template_id` tells it which template the window is of
    // (0 for one named by a string). `visit`, when given, sees the dialog on
    // screen just after its picture.
    Image render(std::span<const std::uint8_t> bytes, const DialogTemplate& dialog, std::uint16_t template_id = 0,
                 const std::function<void(HWND, const Image&)>& visit = {});
    void set_filler(WindowFiller fill) { fill_ = std::move(fill); }

private:
    HMODULE library_;
    WindowFiller fill_;
    HWND frame_ = nullptr;
};

// Makes every control class that a template names creatable: the common
// controls and rich edit are loaded; a class that nothing provides is stood
// in for by a placeholder that shows the class name.
void provide_control_classes(HMODULE library, const DialogTemplate& dialog);

// A copy of the template that is neither shown when created nor activated
// later, so that it takes no focus and no caret blinks into its pictures.
std::vector<std::uint8_t> inactive_copy(std::span<const std::uint8_t> bytes, const DialogTemplate& dialog);

// Sets the controls that show the clock (date and time pickers, calendars)
// to one fixed moment.
void steady_controls(HWND window);

// Shows a top-level window at the screen's origin without activating it.
void show_at_origin(HWND window);

// Paints the window as the active one, with no control focused: no caret or
// focus rectangle, which would come and go with the display's keyboard focus.
void present(HWND window);

}  // namespace qxhost
