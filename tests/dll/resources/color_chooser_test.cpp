// The platform's colour chooser opens on this edition's template.
#include <gtest/gtest.h>

#include <windows.h>

#include <colordlg.h>
#include <commdlg.h>
#include <dlgs.h>

#include "loaded_library.h"
#include "resource_set.h"

namespace qx::test {
namespace {

struct Opened {
    bool seen = false;
    int missing = 0;
    wchar_t caption[64] = {};
};

// The hook reports through this pointer to the running test's local, so it must be set before
// ChooseColorW is called.
Opened* g_opened = nullptr;

// Runs inside ChooseColorW, which returns only once the dialog has closed. Every path returns 0,
// leaving the message to the dialog's own processing.
UINT_PTR CALLBACK close_on_open(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return 0;
    g_opened->seen = true;
    GetWindowTextW(dialog, g_opened->caption, 64);
    // The parts the common dialog drives.
    for (int id : {COLOR_BOX1, COLOR_CUSTOM1, COLOR_MIX, COLOR_RAINBOW, COLOR_LUMSCROLL,
                   COLOR_CURRENT, COLOR_SOLID, COLOR_HUE, COLOR_SAT, COLOR_LUM, COLOR_RED,
                   COLOR_GREEN, COLOR_BLUE, COLOR_ADD, IDOK, IDCANCEL})
        if (GetDlgItem(dialog, id) == nullptr) ++g_opened->missing;
    // Posted rather than sent, so the cancel is handled after initialisation has finished. Without
    // it the modal call would wait for a user.
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

TEST(ColorChooser, OpensOnTheModifiedTemplate) {
    Opened opened;
    g_opened = &opened;
    COLORREF custom[16] = {};
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    // With CC_ENABLETEMPLATE this field names the module that holds the template, although it is
    // declared as an HWND; hence the cast.
    choose.hInstance = reinterpret_cast<HWND>(library());
    choose.rgbResult = RGB(200, 0, 0);
    choose.lpCustColors = custom;
    choose.Flags = CC_ENABLETEMPLATE | CC_ENABLEHOOK | CC_RGBINIT | CC_FULLOPEN;
    choose.lpfnHook = close_on_open;
    choose.lpTemplateName = kColorChooserTemplate;

    EXPECT_FALSE(ChooseColorW(&choose));  // closed with Cancel
    // ChooseColorW returns FALSE for Cancel and for an error alike; only an extended error of 0
    // tells that it was Cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u) << "the chooser did not accept the template";
    ASSERT_TRUE(opened.seen);
    EXPECT_EQ(opened.missing, 0);
    // The caption is the template's, in the edition's language.
    EXPECT_EQ(std::wstring(opened.caption), load_dialog(library(), kColorChooserTemplate).caption);
    g_opened = nullptr;
}

}  // namespace
}  // namespace qx::test
