/*
 * Builds the single-line fault messages and JSON fact lines that the resource tests emit. The
 * reference builders share one path: template_json and json_string encode the parts, and the
 * result is wrapped in entry markers for the caller to place in a message given to fault. Facts
 * bypass that path and go to a file held open for the whole process.
 */
#include "edition_report.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace qx::test {

std::string json_string(std::wstring_view text) {
    std::string out = "\"";
    for (char c : narrow(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Compared as unsigned, since UTF-8 bytes from 0x80 up are negative where char is
                // signed and would be escaped too.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string template_json(const ResourceName& name) {
    return name.is_number() ? std::to_string(name.number) : json_string(name.text);
}

std::string control_ref(const ResourceName& dialog, int control, int nth, std::wstring_view text) {
    return "<<entry {\"template\":" + template_json(dialog) + ",\"control\":" + std::to_string(control) +
           ",\"nth\":" + std::to_string(nth) + ",\"text\":" + json_string(text) + "}>>";
}

std::string caption_ref(const ResourceName& dialog, std::wstring_view text) {
    return "<<entry {\"template\":" + template_json(dialog) + ",\"caption\":" + json_string(text) + "}>>";
}

std::string string_ref(unsigned id, std::wstring_view text) {
    return "<<entry {\"string\":" + std::to_string(id) + ",\"text\":" + json_string(text) + "}>>";
}

std::string template_ref(const ResourceName& dialog) {
    return "<<entry {\"template\":" + template_json(dialog) + "}>>";
}

std::string fault(const std::string& message) { return "qxlang-fault: " + message; }

// Counts matches up to and including the item itself: identifiers 10, -1, 10 give 2 for index 2.
int nth_of(const DialogTemplate& dialog, size_t index) {
    int nth = 0;
    for (size_t i = 0; i <= index && i < dialog.items.size(); ++i)
        nth += dialog.items[i].signed_id() == dialog.items[index].signed_id();
    return nth;
}

int nth_of(HWND control) {
    // Narrowed to 16 bits as signed_id does, so 65535 and -1 count as the same identifier.
    const int id = static_cast<int16_t>(GetDlgCtrlID(control));
    int nth = 0;
    for (HWND child = GetWindow(GetParent(control), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        nth += static_cast<int16_t>(GetDlgCtrlID(child)) == id;
        if (child == control) break;
    }
    return nth;
}

void write_fact(const std::string& json) {
    static std::mutex lock;
    // Opened once, on the first call; if the variable is unset or empty or the open fails, later
    // calls write nothing either.
    static FILE* file = [] {
        const char* path = std::getenv("QXLANG_TEST_FACTS");
        return path && *path ? std::fopen(path, "ab") : nullptr;
    }();
    if (file == nullptr) return;
    std::lock_guard<std::mutex> hold(lock);
    std::fprintf(file, "%s\n", json.c_str());
    // Flushed per line, so facts already written survive a later crash of the test.
    std::fflush(file);
}

}  // namespace qx::test
