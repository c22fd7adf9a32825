/*
 * Walks the bytes of a dialog template once, front to back, and copies what they declare into a
 * DialogTemplate. parse_dialog_template reads the header and then the items through a Reader,
 * whose position and failure flag are all the state there is. A read past the end gives zero and
 * sets the flag for good, so the parser tests it only in the item loop and at the end. Fields have
 * to be taken in exactly their stored order, which differs between the two formats.
 */
#include "dialog_template.h"

#include <cstring>
#include <cwctype>

namespace qx::dlg {
namespace {

class Reader {
public:
    Reader(const uint8_t* begin, std::size_t size) : at_(begin), begin_(begin), end_(begin + size) {}

    bool ok() const { return ok_; }

    template <typename T>
    T take() {
        // Zero is what a failed read returns; it also ends string() and makes sz_or_ord() come
        // back empty.
        T value{};
        if (at_ + sizeof(T) > end_) {
            ok_ = false;
            return value;
        }
        // Copied bytewise because a field need not lie at an address aligned for T.
        std::memcpy(&value, at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }

    std::wstring string() {
        std::wstring text;
        for (;;) {
            auto unit = take<uint16_t>();
            if (!ok_ || unit == 0) return text;
            text.push_back(static_cast<wchar_t>(unit));
        }
    }

    // Nothing, an ordinal after 0xFFFF, or a string.
    SzOrOrd sz_or_ord() {
        SzOrOrd field;
        // The first unit decides: 0xFFFF, 0x0080 is ordinal 128; 0x0041, 0x0042, 0 is "AB"; a lone
        // 0 leaves the field empty. As that unit is already consumed, it is put in front of what
        // string() reads.
        auto first = take<uint16_t>();
        if (first == 0xFFFF) {
            field.is_ordinal = true;
            field.ordinal = take<uint16_t>();
        } else if (first != 0) {
            field.text.push_back(static_cast<wchar_t>(first));
            field.text += string();
        }
        return field;
    }

    void align(std::size_t to) {
        std::size_t offset = static_cast<std::size_t>(at_ - begin_);
        // Counted from the template's start, not from the address. At offset 18 with `to` 4 this
        // adds 2; at 20 the outer remainder turns 4 into 0, so an aligned position stays put.
        at_ += (to - offset % to) % to;
        if (at_ > end_) ok_ = false;
    }

    void skip(std::size_t n) {
        if (at_ + n > end_) ok_ = false;
        else at_ += n;
    }

private:
    const uint8_t* at_;
    const uint8_t* begin_;
    const uint8_t* end_;
    bool ok_ = true;
};

}  // namespace

std::wstring DialogItem::class_name() const {
    if (window_class.is_ordinal) {
        switch (window_class.ordinal) {
            case 0x0080: return L"BUTTON";
            case 0x0081: return L"EDIT";
            case 0x0082: return L"STATIC";
            case 0x0083: return L"LISTBOX";
            case 0x0084: return L"SCROLLBAR";
            case 0x0085: return L"COMBOBOX";
            default: return L"#" + std::to_wstring(window_class.ordinal);
        }
    }
    std::wstring upper = window_class.text;
    // Upper case matches the spelling of the predefined names above, so callers can compare
    // without regard to case.
    for (auto& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    return upper;
}

bool parse_dialog_template(const void* data, std::size_t size, DialogTemplate& out) {
    Reader in(static_cast<const uint8_t*>(data), size);
    const auto version = in.take<uint16_t>();
    const auto signature = in.take<uint16_t>();
    out.extended = version == 1 && signature == 0xFFFF;
    if (out.extended) {
        in.take<DWORD>();  // help identifier
        out.ex_style = in.take<DWORD>();
        out.style = in.take<DWORD>();
    } else {
        // In the older format these four bytes are the style itself, low word first: 0x00C0 and
        // 0x80C8 give 0x80C800C0.
        out.style = MAKELONG(version, signature);
        out.ex_style = in.take<DWORD>();
    }
    auto count = in.take<uint16_t>();
    out.x = in.take<short>();
    out.y = in.take<short>();
    out.cx = in.take<short>();
    out.cy = in.take<short>();
    out.menu = in.sz_or_ord();
    out.window_class = in.sz_or_ord();
    out.caption = in.string();
    // Without this style no font fields are stored, and reading them would eat into the first
    // item.
    if (out.style & DS_SETFONT) {  // DS_SHELLFONT includes it
        out.point_size = in.take<uint16_t>();
        if (out.extended) {
            out.weight = in.take<uint16_t>();
            out.italic = in.take<uint8_t>();
            out.charset = in.take<uint8_t>();
        }
        out.typeface = in.string();
    }
    for (uint16_t i = 0; i < count && in.ok(); ++i) {
        in.align(4);
        DialogItem item;
        if (out.extended) {
            in.take<DWORD>();  // help identifier
            item.ex_style = in.take<DWORD>();
            item.style = in.take<DWORD>();
        } else {
            item.style = in.take<DWORD>();
            item.ex_style = in.take<DWORD>();
        }
        item.x = in.take<short>();
        item.y = in.take<short>();
        item.cx = in.take<short>();
        item.cy = in.take<short>();
        // The identifier is 32 bits wide in the extended format and 16 in the older one, where -1
        // arrives as 65535; signed_id() makes both -1 again.
        item.id = out.extended ? in.take<DWORD>() : in.take<uint16_t>();
        item.window_class = in.sz_or_ord();
        item.title = in.sz_or_ord();
        // Creation data; in the older format its count includes the count itself.
        auto extra = in.take<uint16_t>();
        // A count of 6 leaves 4 bytes to skip. A count of 0 stays 0, where subtracting would wrap
        // to 65534.
        if (!out.extended && extra >= sizeof(uint16_t)) extra -= sizeof(uint16_t);
        in.skip(extra);
        out.items.push_back(item);
    }
    // On false, `out` may already hold the header and some of the items.
    return in.ok() && out.items.size() == count;
}

}  // namespace qx::dlg
