#include "own_string_stub.h"

#include "own_string.h"

namespace qx {
namespace {
const char16_t* g_text = nullptr;
}

void test::set_own_string(const char16_t* text) { g_text = text; }

// Behaves as LoadStringW: at most capacity - 1 units and a terminator; when
// the string is absent it returns 0 and leaves junk behind, which callers
// must not read as a text.
int load_own_string(unsigned id, char16_t* buffer, int capacity) noexcept {
    if (id != 1 || g_text == nullptr || g_text[0] == u'\0') {
        const char16_t junk[] = u"German";
        for (int i = 0; i < capacity && i < 7; ++i) {
            buffer[i] = junk[i];
        }
        return 0;
    }
    int n = 0;
    while (n < capacity - 1 && g_text[n] != u'\0') {
        buffer[n] = g_text[n];
        ++n;
    }
    buffer[n] = u'\0';
    return n;
}

}  // namespace qx
