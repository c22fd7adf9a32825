// Every template becomes a live dialog through CreateDialogIndirectParam, with
// every one of its controls, the way the host builds its pages.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "loaded_library.h"
#include "template_names.h"

namespace qx::test {
namespace {

// TRUE on WM_INITDIALOG lets the system set the default focus; FALSE leaves other messages to the
// dialog manager.
INT_PTR CALLBACK quiet_dialog(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// A hidden top-level window that owns the dialogs and parents the child pages
// and panels.
class HostWindow {
public:
    HostWindow() {
        // The control classes must be registered before a template that names them is created, or
        // its dialog fails to open.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES |
                                                           ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        window_ = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~HostWindow() { DestroyWindow(window_); }
    HWND get() const { return window_; }

private:
    HWND window_;
};

class DialogCreationTest : public ::testing::TestWithParam<ResourceName> {};

TEST_P(DialogCreationTest, CreatesWithEveryControl) {
    // Static, so one host serves every template in the run and outlives each dialog made on it.
    static HostWindow host;
    ASSERT_NE(host.get(), nullptr);
    DialogTemplate parsed = load_dialog(library(), GetParam());
    ASSERT_FALSE(HasFailure());
    // The platform gets the raw bytes, while the expected controls come from the parsed copy, so
    // the two readings check each other.
    auto bytes = resource_bytes(library(), RT_DIALOG, GetParam(), kEditionLanguage);

    // Clears any earlier error, so that the code printed below does not stem from a previous call.
    SetLastError(0);
    HWND dialog = CreateDialogIndirectParamW(library(), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                             host.get(), quiet_dialog, 0);
    ASSERT_NE(dialog, nullptr) << "error " << GetLastError();

    int children = 0;
    // Walks direct children only: a combo box's inner edit belongs to the combo box and is not
    // counted. A template of 12 items must therefore give exactly 12.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(children, static_cast<int>(parsed.items.size()));
    for (const auto& item : parsed.items) {
        // Several controls may share -1, so a lookup by it could not tell which was created; the
        // count above covers them.
        if (item.signed_id() != -1) {
            EXPECT_NE(GetDlgItem(dialog, item.signed_id()), nullptr) << "control " << item.signed_id();
        }
    }
    // A modeless dialog lives until it is destroyed, and the shared host would otherwise gather
    // one per template.
    DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(Edition, DialogCreationTest, ::testing::ValuesIn(all_dialog_templates()),
                         [](const auto& instance) { return test_name_of(instance.param); });

}  // namespace
}  // namespace qx::test
