// The library's message strings as the driver's UI shows them: in the
// platform's message box, titled with the driver's name (string 3), with the
// icon and buttons that the message calls for and the edition's words on the
// buttons.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "image.h"

namespace qxhost {

// The words of the platform's buttons in the edition (its definition states
// them; the platform's own would be in the thread's UI language).
struct ButtonWords {
    std::wstring ok, cancel, close, apply;
};

enum class MessageIcon { warning, error, question, information };
// Which buttons: OK alone (a fault to correct, a fact to take note of), OK
// and Cancel (a question, a confirmation before something is lost), Cancel
// alone (work under way that the user may stop).
enum class MessageButtons { ok, ok_cancel, cancel };

// A value put into a format string's %N: the library's string `format`
// filled with `value` ("%1 mm" with "76.2"), the library's string `format`
// alone (value empty), or `value` alone (format 0).
struct MessageArgument {
    unsigned format = 0;
    const wchar_t* value = L"";
};

struct MessageShape {
    unsigned string_id;
    MessageIcon icon;
    MessageButtons buttons;
    MessageArgument arguments[2];  // for %1 and %2; unused ones are empty
};

// Every message string of the library, with what it is shown as.
std::span<const MessageShape> message_shapes();

// Whether the library holds the message's string and those of its sample
// values: a library of another make (a test's fixture) may hold none.
bool carries_message(HMODULE library, const MessageShape& shape);

const char* icon_name(MessageIcon icon);

// The string's text with %1, %2 replaced by the arguments and %% by %.
std::wstring filled_message(HMODULE library, const MessageShape& shape);

// The button words of a message, left to right.
std::vector<std::wstring> button_words(MessageButtons buttons, const ButtonWords& words);

// The message box, pictured while it is open and then closed. Throws
// HostError when the platform shows none.
Image picture_message_box(const std::wstring& caption, const std::wstring& text, MessageIcon icon,
                          const std::vector<std::wstring>& buttons);

}  // namespace qxhost
