#include "message_boxes.h"

#include <algorithm>

#include "dialog_renderer.h"
#include "host_error.h"
#include "picture_locale.h"
#include "text.h"
#include "window_capture.h"

namespace qxhost {
namespace {

using I = MessageIcon;
using B = MessageButtons;

// What each message calls for, read from its text: a fault the user corrects
// ("must be", "enter", "already exists", "not valid", "do not match") is a
// warning with OK; what went wrong beyond the user's doing ("unable to",
// "failed") an error with OK; a question before something is lost ("are you
// sure") a question with OK and Cancel; a fact ("successfully", "retrieved",
// "will print at") information with OK; work under way ("...") information
// with Cancel alone. The sample values are the library's own strings where
// one fits (a watermark's name, a length in millimetres), so that they read
// in the edition's language.
constexpr wchar_t kTimeOfDay[] = L"\x1";  // the fixed moment's time, as the locale writes it

constexpr MessageShape kShapes[] = {
    {976, I::warning, B::ok, {}},
    {979, I::warning, B::ok, {{768, L""}, {94, L""}}},  // Staple, Transparency
    {980, I::warning, B::ok, {}},
    {981, I::warning, B::ok, {}},
    {982, I::question, B::ok_cancel, {}},
    {983, I::error, B::ok, {}},
    {984, I::warning, B::ok, {}},
    {985, I::warning, B::ok, {}},
    {986, I::warning, B::ok, {}},
    {987, I::warning, B::ok, {}},
    {988, I::question, B::ok_cancel, {{117, L""}}},  // Confidential
    {989, I::warning, B::ok, {}},
    {990, I::error, B::ok, {}},
    {1717, I::information, B::cancel, {}},
    {1718, I::information, B::ok, {}},
    {1719, I::error, B::ok, {}},
    {1724, I::information, B::ok, {}},
    {1725, I::error, B::ok, {}},
    {3165, I::warning, B::ok, {}},
    {3166, I::warning, B::ok, {{1968, L"76.2"}, {1968, L"320.0"}}},  // "%1 mm"
    {3167, I::warning, B::ok, {{1968, L"127.0"}, {1968, L"1200.0"}}},
    {5030, I::warning, B::ok, {}},
    {5504, I::warning, B::ok, {}},
    {5505, I::warning, B::ok, {}},
    {5506, I::warning, B::ok, {{0, L"5"}, {0, L"30"}}},
    {8005, I::question, B::ok_cancel, {{145, L""}}},  // Default Settings
    {8006, I::warning, B::ok, {}},
    {9491, I::warning, B::ok, {}},
    {9492, I::information, B::ok, {{0, kTimeOfDay}}},
    {9505, I::warning, B::ok, {}},
    {9506, I::warning, B::ok, {}},
    {9511, I::warning, B::ok, {}},
    {10005, I::information, B::cancel, {}},
    {11064, I::information, B::ok, {}},
};

std::wstring library_string(HMODULE library, unsigned id) {
    const wchar_t* text = nullptr;
    int length = LoadStringW(library, id, reinterpret_cast<wchar_t*>(&text), 0);
    if (length <= 0 || text == nullptr) throw HostError("the library has no string " + std::to_string(id));
    return std::wstring(text, std::size_t(length));
}

// %1..%9 take the arguments, %% is a percent sign; any other % stays.
std::wstring fill(const std::wstring& format, const std::vector<std::wstring>& arguments) {
    std::wstring out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == L'%' && i + 1 < format.size()) {
            wchar_t next = format[i + 1];
            if (next == L'%') {
                out += L'%';
                ++i;
                continue;
            }
            if (next >= L'1' && next <= L'9' && std::size_t(next - L'1') < arguments.size()) {
                out += arguments[std::size_t(next - L'1')];
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

// The pictures' fixed moment, in the edition's locale's short time format,
// as the time pickers show it; never the machine's locale.
std::wstring time_of_day() {
    wchar_t text[64];
    if (GetTimeFormatEx(picture_locale().name.c_str(), TIME_NOSECONDS | LOCALE_NOUSEROVERRIDE, &kPictureMoment, nullptr,
                        text, 64) > 0)
        return text;
    return L"9:30";
}

bool has_string(HMODULE library, unsigned id) {
    const wchar_t* text = nullptr;
    return LoadStringW(library, id, reinterpret_cast<wchar_t*>(&text), 0) > 0;
}

// The message box being pictured, between the hook that sees it open and
// its own window procedure.
struct OpenBox {
    std::vector<std::wstring> buttons;
    HWND window = nullptr;
    WNDPROC procedure = nullptr;
    Image picture;
    std::string error;
};
OpenBox* g_open = nullptr;
const UINT kPicture = WM_APP + 0x51;

std::wstring class_of(HWND window) {
    wchar_t name[64];
    int length = GetClassNameW(window, name, 64);
    return std::wstring(name, length > 0 ? std::size_t(length) : 0);
}

std::vector<HWND> buttons_of(HWND box) {
    std::vector<HWND> found;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (lstrcmpiW(class_of(child).c_str(), L"Button") == 0 && (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0)
            found.push_back(child);
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.left < rb.left;
    });
    return found;
}

// The platform sized its buttons for its own words: they are given the
// edition's, and made wide enough for the longest, the row kept centred and
// the box widened where the row needs it.
void relabel(HWND box, const std::vector<std::wstring>& words) {
    std::vector<HWND> buttons = buttons_of(box);
    if (buttons.size() != words.size())
        throw HostError("the message box has " + std::to_string(buttons.size()) + " buttons, not " + std::to_string(words.size()));
    HDC dc = GetDC(box);
    auto font = reinterpret_cast<HFONT>(SendMessageW(buttons[0], WM_GETFONT, 0, 0));
    HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    RECT first, last;
    GetWindowRect(buttons.front(), &first);
    GetWindowRect(buttons.back(), &last);
    int width = first.right - first.left, height = first.bottom - first.top;
    int gap = buttons.size() > 1 ? int(last.left - first.left) / int(buttons.size() - 1) - width : 0;
    if (gap <= 0) gap = height / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SetWindowTextW(buttons[i], words[i].c_str());
        RECT measured{0, 0, 0, 0};
        DrawTextW(dc, words[i].c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        width = std::max<int>(width, measured.right + 2 * height / 2 + 8);
    }
    SelectObject(dc, previous);
    ReleaseDC(box, dc);
    POINT top_left{first.left, first.top};
    ScreenToClient(box, &top_left);
    RECT client;
    GetClientRect(box, &client);
    int row = int(buttons.size()) * width + int(buttons.size() - 1) * gap;
    int margin = std::max(int(top_left.x) - 0, height / 2);
    if (row + 2 * margin > client.right) {
        RECT frame;
        GetWindowRect(box, &frame);
        int grow = row + 2 * margin - client.right;
        SetWindowPos(box, nullptr, 0, 0, frame.right - frame.left + grow, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(box, &client);
    }
    int left = (client.right - row) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        SetWindowPos(buttons[i], nullptr, left + int(i) * (width + gap), top_left.y, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK open_box(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    OpenBox* open = g_open;
    if (message == kPicture && open != nullptr && window == open->window) {
        try {
            relabel(window, open->buttons);
            // Neither focus rectangle nor access-key underlines: they follow
            // the keyboard, not the message.
            SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
            settle(window);
            present(window);
            open->picture = capture_window(window);
            // What the box shows, read back from its windows.
            auto text_of = [](HWND w) {
                std::wstring text(std::size_t(GetWindowTextLengthW(w)) + 1, L'\0');
                text.resize(std::size_t(GetWindowTextW(w, text.data(), int(text.size()))));
                return text;
            };
            std::vector<ShownText> texts{{0, class_of(window), text_of(window)}};
            for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                std::wstring text = text_of(child);
                if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0 && !text.empty())
                    texts.push_back({GetDlgCtrlID(child), class_of(child), text});
            }
            open->picture.texts = std::move(texts);
        } catch (const HostError& error) {
            open->error = error.what();
        }
        EndDialog(window, IDCANCEL);
        return 0;
    }
    return CallWindowProcW(open != nullptr ? open->procedure : DefDlgProcW, window, message, wparam, lparam);
}

LRESULT CALLBACK watch_boxes(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE && g_open != nullptr && g_open->window == nullptr) {
        auto window = reinterpret_cast<HWND>(wparam);
        if (class_of(window) == L"#32770") {
            g_open->window = window;
            g_open->procedure = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(open_box)));
            PostMessageW(window, kPicture, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

std::span<const MessageShape> message_shapes() { return kShapes; }

bool carries_message(HMODULE library, const MessageShape& shape) {
    if (!has_string(library, shape.string_id)) return false;
    for (const MessageArgument& argument : shape.arguments)
        if (argument.format != 0 && !has_string(library, argument.format)) return false;
    return true;
}

const char* icon_name(MessageIcon icon) {
    switch (icon) {
        case I::warning: return "warning";
        case I::error: return "error";
        case I::question: return "question";
        case I::information: return "information";
    }
    return "";
}

std::wstring filled_message(HMODULE library, const MessageShape& shape) {
    std::vector<std::wstring> arguments;
    for (const MessageArgument& argument : shape.arguments) {
        std::wstring value = argument.value == nullptr ? L"" : argument.value;
        value = value == kTimeOfDay ? time_of_day() : localized_number(value);
        if (argument.format != 0) {
            std::wstring format = library_string(library, argument.format);
            value = value.empty() ? format : fill(format, {value});
        }
        arguments.push_back(value);
    }
    return fill(library_string(library, shape.string_id), arguments);
}

std::vector<std::wstring> button_words(MessageButtons buttons, const ButtonWords& words) {
    switch (buttons) {
        case B::ok: return {words.ok};
        case B::ok_cancel: return {words.ok, words.cancel};
        case B::cancel: return {words.cancel};
    }
    return {};
}

Image picture_message_box(const std::wstring& caption, const std::wstring& text, MessageIcon icon,
                          const std::vector<std::wstring>& buttons) {
    UINT type = MB_TASKMODAL;
    switch (icon) {
        case I::warning: type |= MB_ICONWARNING; break;
        case I::error: type |= MB_ICONERROR; break;
        case I::question: type |= MB_ICONQUESTION; break;
        case I::information: type |= MB_ICONINFORMATION; break;
    }
    // One button or two: the platform's OK alone carries a lone Cancel's word.
    type |= buttons.size() == 2 ? MB_OKCANCEL : MB_OK;
    OpenBox open;
    open.buttons = buttons;
    g_open = &open;
    HHOOK hook = SetWindowsHookExW(WH_CBT, watch_boxes, nullptr, GetCurrentThreadId());
    if (hook == nullptr) {
        g_open = nullptr;
        throw HostError("cannot watch for the message box: " + system_message(GetLastError()));
    }
    MessageBoxW(nullptr, text.c_str(), caption.c_str(), type);
    UnhookWindowsHookEx(hook);
    g_open = nullptr;
    if (!open.error.empty()) throw HostError("message box: " + open.error);
    if (open.window == nullptr || open.picture.width == 0) throw HostError("the platform showed no message box");
    return open.picture;
}

}  // namespace qxhost
