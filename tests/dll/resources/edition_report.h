// How the resource tests report what they find in an edition, so that
// tools/check-edition can name it by the catalogue entry a localizer edits.
//
// A fault is one line, "qxlang-fault: <message>", the message of a failed
// expectation. In the message each text of the
// library stands as a reference, "<<entry {JSON}>>", to where the library holds
// it: its template (by number, or by name), the control's identifier and which
// control of that identifier it is in the template (from 1), or the caption,
// or the string's number, with the text itself. check-edition writes the
// catalogue entry and the text in its place:
//   IDD_KW_WATERMARK|IDC_STATIC "&Wasserzeichen:": needs 76 px, has 60 px
//
// Facts that the tools gather from a run (the room each text had, the access
// keys of each template and what each composed view shows) are JSON objects,
// one a line, written to the file that QXLANG_TEST_FACTS names when it names
// one, and nowhere otherwise.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "resource_set.h"

namespace qx::test {

// A JSON string of the text, UTF-8.
std::string json_string(std::wstring_view text);
// A template as JSON: 5007, or "MODIFIEDCHOOSECOLOR".
std::string template_json(const ResourceName& name);

// References within a fault's message.
std::string control_ref(const ResourceName& dialog, int control, int nth, std::wstring_view text);
std::string caption_ref(const ResourceName& dialog, std::wstring_view text);
std::string string_ref(unsigned id, std::wstring_view text);
std::string template_ref(const ResourceName& dialog);

// "qxlang-fault: " and the message, for a failed expectation's message.
std::string fault(const std::string& message);

// Which control of its identifier the control at `index` of the template is,
// from 1, and the same for a live control among its dialog's children.
int nth_of(const DialogTemplate& dialog, size_t index);
int nth_of(HWND control);

// Appends one JSON object to the facts file, when QXLANG_TEST_FACTS names one.
void write_fact(const std::string& json);

}  // namespace qx::test
