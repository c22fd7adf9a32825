#include "edition_under_test.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "edition_table.h"

namespace qx::test {

std::span<const EditionUnderTest> editions() { return kEditionTable; }

const EditionUnderTest& edition() {
    static const EditionUnderTest& chosen = []() -> const EditionUnderTest& {
        const char* name = std::getenv("QXLANG_TEST_EDITION");
        std::string known;
        for (const EditionUnderTest& e : kEditionTable) {
            if (name == nullptr ? e.product : std::strcmp(name, e.name) == 0) return e;
            known += known.empty() ? "" : ", ";
            known += e.name;
        }
        std::fprintf(stderr, "QXLANG_TEST_EDITION=%s names no edition; the editions are %s\n",
                     name == nullptr ? "(unset)" : name, known.c_str());
        std::exit(2);
    }();
    return chosen;
}

namespace {

// Chosen as the program starts: an edition that is not there fails it before
// any test, not halfway through with the product's expectations.
[[maybe_unused]] const EditionUnderTest& kChosenAtStart = edition();

}  // namespace

}  // namespace qx::test
