// Every compiled dialog template, read field by field: the role it is built
// for, its font, and a layout that a Chinese Windows user can work with.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <set>

#include "dialog_ids.h"

#include "edition_report.h"
#include "loaded_library.h"
#include "resource_set.h"
#include "template_names.h"

namespace qx::test {
namespace {

bool is_cjk(wchar_t c) { return c >= 0x2E80 && c <= 0x9FFF; }

DWORD button_type(const DialogItem& item) { return item.style & BS_TYPEMASK; }

bool is_group_box(const DialogItem& item) {
    return item.class_name() == L"BUTTON" && button_type(item) == BS_GROUPBOX;
}

// A static that shows text (as against a frame, picture or drawing surface).
bool is_label(const DialogItem& item) {
    if (item.class_name() != L"STATIC") return false;
    DWORD type = item.style & SS_TYPEMASK;
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP;
}

bool is_button_with_text(const DialogItem& item) {
    if (item.class_name() != L"BUTTON") return false;
    DWORD type = button_type(item);
    return type != BS_OWNERDRAW && !(item.style & (BS_BITMAP | BS_ICON));
}

bool takes_input(const DialogItem& item) {
    static const std::set<std::wstring> inputs = {
        L"EDIT", L"COMBOBOX", L"LISTBOX", L"SYSLISTVIEW32", L"SYSTREEVIEW32",
        L"SYSDATETIMEPICK32", L"MSCTLS_TRACKBAR32"};
    if (inputs.count(item.class_name())) return true;
    if (item.class_name() != L"BUTTON") return false;
    DWORD type = button_type(item);
    return type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON ||
           type == BS_RADIOBUTTON || type == BS_AUTO3STATE || type == BS_3STATE;
}

bool is_updown(const DialogItem& item) { return item.class_name() == L"MSCTLS_UPDOWN32"; }

// An up-down control that takes the control before it as its buddy and aligns
// to it is drawn over the buddy's right end, wherever its template puts it.
bool sits_on_buddy(const DialogItem& item) {
    return is_updown(item) && (item.style & UDS_AUTOBUDDY) && (item.style & UDS_ALIGNRIGHT);
}

// What the user sees of a control: a drop-down combo box shows its edit field
// only, whatever height its list is given.
RECT visible_rect(const DialogItem& item) {
    int height = item.cy;
    if (item.class_name() == L"COMBOBOX" && (item.style & 3) != CBS_SIMPLE)
        height = std::min<int>(height, 14);
    return RECT{item.x, item.y, item.x + item.cx, item.y + height};
}

bool contains(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class DialogTemplateTest : public ::testing::TestWithParam<ResourceName> {
protected:
    void SetUp() override {
        tmpl_ = load_dialog(library(), GetParam());
        ASSERT_FALSE(HasFailure());
    }
    // A control of the template, as a fault names it (edition_report.h).
    std::string describe(const DialogItem& item) const {
        return control_ref(GetParam(), item.signed_id(), nth_of(tmpl_, static_cast<size_t>(&item - tmpl_.items.data())),
                           item.title.text);
    }
    std::string caption() const { return caption_ref(GetParam(), tmpl_.caption); }
    std::string dialog_ref() const { return template_ref(GetParam()); }
    DialogTemplate tmpl_;
};

// Nine points for the Chinese edition, the size its characters need; eight,
// the platform's own, for the others.
TEST_P(DialogTemplateTest, UsesTheShellFontAtTheEditionsSize) {
    EXPECT_EQ(tmpl_.style & DS_SHELLFONT, static_cast<DWORD>(DS_SHELLFONT));
    EXPECT_EQ(tmpl_.point_size, edition().font_size)
        << fault(dialog_ref() + ": its font is " + std::to_string(tmpl_.point_size) + " pt, the edition's " +
                 std::to_string(edition().font_size) + " pt (QX_EDITION_FONT_SIZE)");
    static const std::set<std::wstring> faces = {
        L"MS Shell Dlg", L"MS Shell Dlg 2", L"SimSun", L"\x5B8B\x4F53" /* 宋体 */,
        L"Microsoft YaHei", L"Microsoft YaHei UI", L"\x5FAE\x8F6F\x96C5\x9ED1" /* 微软雅黑 */};
    EXPECT_TRUE(faces.count(tmpl_.typeface)) << fault(dialog_ref() + ": its font " + narrow(tmpl_.typeface) +
                                                      " is none the platform's dialogs use");
    EXPECT_EQ(tmpl_.typeface, edition().font)
        << fault(dialog_ref() + ": its font is " + narrow(tmpl_.typeface) + ", the edition's " + narrow(edition().font) +
                 " (QX_EDITION_FONT)");
}

TEST_P(DialogTemplateTest, HasTheStyleOfItsRole) {
    bool has_caption = (tmpl_.style & WS_CAPTION) == WS_CAPTION;
    switch (role_of(GetParam())) {
        case TemplateRole::PropertyPage:
            EXPECT_TRUE(tmpl_.style & WS_CHILD);
            EXPECT_TRUE(tmpl_.style & DS_CONTROL);
            EXPECT_TRUE(has_caption);
            EXPECT_EQ(std::any_of(tmpl_.caption.begin(), tmpl_.caption.end(), is_cjk), edition().chinese())
                << fault(caption() + ": the tab's caption is not in the edition's language");
            // A sheet takes the size of its largest page: all pages have one size.
            EXPECT_EQ(tmpl_.cx, 400);
            EXPECT_EQ(tmpl_.cy, 300);
            break;
        case TemplateRole::Panel:
            EXPECT_TRUE(tmpl_.style & WS_CHILD);
            EXPECT_TRUE(tmpl_.style & DS_CONTROL);
            EXPECT_FALSE(tmpl_.style & (WS_CAPTION | WS_POPUP));
            EXPECT_TRUE(tmpl_.caption.empty());
            break;
        case TemplateRole::ModalDialog: {
            EXPECT_TRUE(tmpl_.style & WS_POPUP);
            EXPECT_TRUE(tmpl_.style & DS_MODALFRAME);
            EXPECT_TRUE(has_caption);
            EXPECT_EQ(std::any_of(tmpl_.caption.begin(), tmpl_.caption.end(), is_cjk), edition().chinese())
                << fault(caption() + ": the caption is not in the edition's language");
            std::map<int, std::wstring> buttons;
            std::map<int, std::string> named;
            bool input = false;
            for (const auto& item : tmpl_.items) {
                if (item.class_name() == L"BUTTON") {
                    buttons[item.signed_id()] = item.title.text;
                    named[item.signed_id()] = describe(item);
                }
                input = input || takes_input(item);
            }
            // The button, as a fault names it, or the dialog when it has none.
            auto button = [&](int id) { return named.count(id) ? named[id] : dialog_ref() + " (no such button)"; };
            auto says = [](const wchar_t* words, const char* fact) {
                return std::string(": the edition's button says \"") + narrow(words) + "\" (" + fact + ")";
            };
            // A dialog that only shows information closes with one 关闭 button
            // (IDCANCEL, so that Esc and Enter both close it); every other one
            // has 确定, and 取消 as soon as the user can change anything in it.
            static const std::set<int> information_only = {IDD_PRINTER_INFO, IDD_PREVIEW};
            if (GetParam().is_number() && information_only.count(GetParam().number)) {
                EXPECT_EQ(buttons[IDCANCEL], edition().close)
                    << fault(button(IDCANCEL) + says(edition().close, "QX_EDITION_CLOSE"));
                EXPECT_FALSE(buttons.count(IDOK)) << fault(button(IDOK) + ": an information-only dialog offers no OK");
                for (const auto& [id, text] : buttons) {
                    EXPECT_NE(text, edition().ok) << fault(button(id) + ": an information-only dialog offers no OK");
                    EXPECT_NE(text, edition().cancel)
                        << fault(button(id) + ": an information-only dialog closes, it does not cancel");
                }
                break;
            }
            EXPECT_EQ(buttons[IDOK], edition().ok) << fault(button(IDOK) + says(edition().ok, "QX_EDITION_OK"));
            if (input) {
                EXPECT_EQ(buttons[IDCANCEL], edition().cancel)
                    << fault(button(IDCANCEL) + says(edition().cancel, "QX_EDITION_CANCEL"));
            }
            break;
        }
    }
}

TEST_P(DialogTemplateTest, EveryControlLiesInsideTheDialog) {
    const RECT dialog{0, 0, tmpl_.cx, tmpl_.cy};
    ASSERT_FALSE(tmpl_.items.empty());
    for (const auto& item : tmpl_.items)
        EXPECT_TRUE(contains(dialog, visible_rect(item))) << fault(describe(item) + ": it lies partly outside the dialog");
}

// Controls never cover each other; a group box holds whole controls only.
TEST_P(DialogTemplateTest, NoControlsOverlapExceptInsideAGroupBox) {
    const auto& items = tmpl_.items;
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            RECT a = visible_rect(items[i]), b = visible_rect(items[j]);
            if (!overlap(a, b)) continue;
            if (is_group_box(items[i]) && contains(a, b)) continue;
            if (is_group_box(items[j]) && contains(b, a)) continue;
            if (j == i + 1 && sits_on_buddy(items[j]) && contains(a, b)) continue;
            ADD_FAILURE() << fault(describe(items[i]) + " and " + describe(items[j]) + ": they overlap");
        }
}

TEST_P(DialogTemplateTest, ControlIdentifiersAreUniqueApartFromStaticLabels) {
    std::map<int, int> uses;
    for (const auto& item : tmpl_.items) {
        if (item.signed_id() == -1) {
            EXPECT_TRUE(item.class_name() == L"STATIC" || is_group_box(item))
                << fault(describe(item) + ": it needs an identifier of its own");
            continue;
        }
        EXPECT_EQ(++uses[item.signed_id()], 1) << fault(describe(item) + ": its identifier appears twice");
    }
}

TEST_P(DialogTemplateTest, LabelsButtonsAndGroupBoxesHaveText) {
    for (const auto& item : tmpl_.items) {
        if (is_label(item) || is_button_with_text(item)) {
            EXPECT_FALSE(item.title.text.empty()) << fault(describe(item) + ": it has no text");
        }
    }
}

// The letters also go to the facts (edition_report.h), from which the tools
// tell a translator the letters already taken beside each text.
TEST_P(DialogTemplateTest, AcceleratorLettersAreUnique) {
    std::map<wchar_t, std::string> taken;
    std::string fact = "{\"fact\":\"keys\",\"template\":" + template_json(GetParam()) + ",\"keys\":[";
    bool first = true;
    for (const auto& item : tmpl_.items) {
        if (item.title.is_ordinal) continue;
        if (item.class_name() == L"STATIC" && (item.style & SS_NOPREFIX)) continue;
        if (!(item.style & WS_VISIBLE)) continue;  // takes no key; a visible label shows it
        wchar_t letter = access_key(item.title.text);
        if (letter == 0) continue;
        fact += std::string(first ? "" : ",") + "{\"control\":" + std::to_string(item.signed_id()) + ",\"nth\":" +
                std::to_string(nth_of(tmpl_, static_cast<size_t>(&item - tmpl_.items.data()))) +
                ",\"key\":" + json_string(std::wstring(1, letter)) + ",\"text\":" + json_string(item.title.text) + "}";
        first = false;
        auto [it, fresh] = taken.emplace(letter, describe(item));
        EXPECT_TRUE(fresh) << fault(describe(item) + " and " + it->second + ": both take the access key " +
                                    narrow(std::wstring(1, letter)));
    }
    write_fact(fact + "]}");
}

// An up-down control aligned to its buddy is written where it is drawn: at the
// right end of the edit before it. A unit after an edit (or its up-down) stands
// on the same line a few units to its right, not apart from the number it
// belongs to.
TEST_P(DialogTemplateTest, SpinBoxesAndUnitsStandAtTheirEdit) {
    static const std::set<std::wstring> units = {
        L"\x79D2" /* 秒 */, L"\x50CF\x7D20" /* 像素 */, L"\x78C5" /* 磅 */, L"\x5EA6" /* 度 */,
        L"%", L"\x6BEB\x7C73" /* 毫米 */};
    const auto& items = tmpl_.items;
    for (size_t i = 1; i < items.size(); ++i) {
        const DialogItem& before = items[i - 1];
        const DialogItem& item = items[i];
        if (sits_on_buddy(item)) {
            EXPECT_EQ(before.class_name(), L"EDIT") << fault(describe(item) + ": the up-down control has no edit before it");
            EXPECT_EQ(item.x + item.cx, before.x + before.cx)
                << fault(describe(item) + ": the up-down control does not end where its edit ends");
            EXPECT_TRUE(contains(visible_rect(before), visible_rect(item)))
                << fault(describe(item) + ": the up-down control is not drawn within its edit");
        }
        if (!is_label(item) || !units.count(item.title.text)) continue;
        ASSERT_TRUE(before.class_name() == L"EDIT" || is_updown(before))
            << fault(describe(item) + ": the unit label follows no edit");
        int gap = item.x - (before.x + before.cx);
        EXPECT_GE(gap, 2) << fault(describe(item) + ": the unit label stands " + std::to_string(gap) +
                                   " DLU from its edit; 2 to 4");
        EXPECT_LE(gap, 4) << fault(describe(item) + ": the unit label stands " + std::to_string(gap) +
                                   " DLU from its edit; 2 to 4");
        EXPECT_TRUE(item.y >= before.y && item.y + item.cy <= before.y + before.cy)
            << fault(describe(item) + ": the unit label is not on the line of its edit");
    }
}

// In the Chinese edition any text with Latin words in it is still a Chinese
// text around them; in the others no text is Chinese.
TEST_P(DialogTemplateTest, TextsAreInTheEditionsLanguage) {
    for (const auto& item : tmpl_.items) {
        std::wstring text = item.title.text;
        bool latin = false;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'&') {
                ++i;
                continue;
            }
            latin = latin || (text[i] < 0x80 && iswalpha(text[i]));
        }
        const bool cjk = std::any_of(text.begin(), text.end(), is_cjk);
        if (!edition().chinese()) {
            EXPECT_FALSE(cjk) << fault(describe(item) + ": a Chinese text in an edition that is not Chinese");
        } else if (latin) {
            EXPECT_TRUE(cjk) << fault(describe(item) + ": a Latin text in the Chinese edition");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edition, DialogTemplateTest, ::testing::ValuesIn(all_dialog_templates()),
                         [](const auto& instance) { return test_name_of(instance.param); });

}  // namespace
}  // namespace qx::test
