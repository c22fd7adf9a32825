/*
 * Turns the raw bytes of a dialog template into a DialogTemplate in one pass from front to back.
 * The parser takes fields from a single bounds-checked Reader in their stored order; a field that
 * the host does not keep must still be taken, since each position follows from the sizes before
 * it. The first two words settle the format, and that choice steers field order and widths down to
 * the last control.
 */
#include "dialog_template.h"

#include <cstring>

#include "host_error.h"

namespace qxhost {
namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <typename T>
    T take() {
        need(sizeof(T));
        T value;
        // Fields can lie at odd addresses, so the value is copied out, not read through a cast
        // pointer.
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }

    std::wstring string() {
        std::wstring text;
        for (wchar_t unit; (unit = static_cast<wchar_t>(take<WORD>())) != 0;) text += unit;
        return text;
    }

    // sz_Or_Ord: nothing, an ordinal after 0xFFFF, or a string.
    std::wstring name_or_ordinal(WORD* ordinal) {
        *ordinal = 0;
        need(2);
        WORD first;
        // The word is only looked at here: if it is neither 0 nor 0xFFFF, it is a string's first
        // character, and string() must read it again.
        std::memcpy(&first, bytes_.data() + at_, 2);
        if (first == 0) {
            at_ += 2;
            return {};
        }
        if (first == 0xFFFF) {
            at_ += 2;
            *ordinal = take<WORD>();
            return {};
        }
        return string();
    }

    void skip(std::size_t count) {
        need(count);
        at_ += count;
    }
    // Rounds up to a multiple of 4 counted from the template's start: 21 becomes 24, 24 stays. The
    // result may pass the end; the next read then throws.
    void align4() { at_ = (at_ + 3) & ~std::size_t{3}; }

private:
    void need(std::size_t count) const {
        if (at_ + count > bytes_.size()) throw HostError("a dialog template ends early");
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::wstring predefined_class(WORD atom) {
    switch (atom) {
        case 0x80: return L"Button";
        case 0x81: return L"Edit";
        case 0x82: return L"Static";
        case 0x83: return L"ListBox";
        case 0x84: return L"ScrollBar";
        case 0x85: return L"ComboBox";
        default: return L"#" + std::to_wstring(atom);
    }
}

}  // namespace

DialogTemplate parse_dialog_template(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    DialogTemplate dialog;
    WORD version = in.take<WORD>();
    WORD signature = in.take<WORD>();
    dialog.extended = version == 1 && signature == 0xFFFF;
    if (dialog.extended) {
        in.take<DWORD>();  // help id
        dialog.ex_style = in.take<DWORD>();
        dialog.style = in.take<DWORD>();
    } else {
        // Without the extended marker the two words are the halves of the style, low word first:
        // 0x0080 and 0x80C8 give 0x80C80080.
        dialog.style = MAKELONG(version, signature);
        dialog.ex_style = in.take<DWORD>();
    }
    WORD count = in.take<WORD>();
    dialog.x = in.take<short>();
    dialog.y = in.take<short>();
    dialog.cx = in.take<short>();
    dialog.cy = in.take<short>();
    WORD ordinal;
    in.name_or_ordinal(&ordinal);  // menu
    in.name_or_ordinal(&ordinal);  // window class
    dialog.caption = in.string();
    if (dialog.style & DS_SETFONT) {
        dialog.point_size = in.take<WORD>();
        if (dialog.extended) {
            in.take<WORD>();  // weight
            in.take<BYTE>();  // italic
            in.take<BYTE>();  // character set
        }
        dialog.font_face = in.string();
    }
    for (WORD i = 0; i < count; ++i) {
        in.align4();
        TemplateControl control;
        if (dialog.extended) {
            in.take<DWORD>();  // help id
            in.take<DWORD>();  // extended style
            control.style = in.take<DWORD>();
        } else {
            control.style = in.take<DWORD>();
            in.take<DWORD>();  // extended style
        }
        in.skip(4 * sizeof(short));  // position and size
        control.id = dialog.extended ? in.take<DWORD>() : in.take<WORD>();
        control.class_name = in.name_or_ordinal(&ordinal);
        if (control.class_name.empty()) control.class_name = predefined_class(ordinal);
        control.text = in.name_or_ordinal(&ordinal);
        // Creation data: its count includes the count itself in the older format.
        WORD extra = in.take<WORD>();
        // A stored 6 leaves 4 bytes to skip; 0 means no data and must stay 0, not wrap around.
        if (!dialog.extended && extra >= sizeof(WORD)) extra -= sizeof(WORD);
        in.skip(extra);
        dialog.controls.push_back(std::move(control));
    }
    return dialog;
}

}  // namespace qxhost
