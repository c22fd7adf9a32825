/*
 * Supplies the inventory that the resource tests compare the library against, and turns raw
 * template bytes into a form they can inspect. The two number lists are written out by hand rather
 * than read from the library, so a lost resource cannot vanish from the expectation too. Each is
 * built on first call and then returned by reference.
 */
#include "resource_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

namespace qx::res {

std::string describe(const ResourceName& name) {
    if (name.is_number()) return std::to_string(name.number);
    return qx::test::shown(std::wstring_view(name.text));
}

}  // namespace qx::res

namespace qx::test {

// Duplicates are kept: a name listed twice under the type in `all` comes back twice, side by side.
std::vector<ResourceName> names_of_type(const std::vector<Resource>& all, const ResourceName& type) {
    std::vector<ResourceName> names;
    for (const auto& r : all)
        if (r.type == type) names.push_back(r.name);
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<uint16_t>& expected_dialog_numbers() {
    static const std::vector<uint16_t> numbers = [] {
        std::vector<uint16_t> n = {101, 102, 104, 111, 112, 133, 134, 173, 261, 352, 354, 380};
        for (uint16_t i = 382; i <= 389; ++i) n.push_back(i);
        for (uint16_t i = 430; i <= 432; ++i) n.push_back(i);
        n.insert(n.end(), {475, 586, 587, 588, 590, 591, 595, 598, 625, 627, 628, 678, 679, 680,
                           720, 1258, 1708, 1864, 5003, 5004, 5005});
        for (uint16_t i = 5007; i <= 5019; ++i) n.push_back(i);
        n.insert(n.end(), {5021, 5022, 5501, 5511});
        return n;
    }();
    return numbers;
}

const std::vector<uint16_t>& expected_string_blocks() {
    static const std::vector<uint16_t> blocks = [] {
        std::vector<uint16_t> b;
        // Both ends are included, so range(43, 47) adds five blocks. A `last` of 65535 would never
        // end, as the uint16_t counter wraps to 0.
        auto range = [&](uint16_t first, uint16_t last) {
            for (uint16_t i = first; i <= last; ++i) b.push_back(i);
        };
        range(1, 12);
        b.push_back(36);
        range(43, 47);
        range(49, 51);
        b.push_back(62);
        b.push_back(108);
        range(115, 116);
        range(124, 125);
        b.push_back(198);
        b.push_back(315);
        range(344, 345);
        b.push_back(501);
        range(563, 564);
        b.push_back(566);
        range(569, 570);
        range(594, 595);
        b.push_back(626);
        b.push_back(692);
        range(757, 763);
        return b;
    }();
    return blocks;
}

DialogTemplate load_dialog(HMODULE module, const ResourceName& name) {
    DialogTemplate parsed;
    auto bytes = resource_bytes(module, RT_DIALOG, name, kEditionLanguage);
    // EXPECT, because GoogleTest's ASSERT macros need a void function. After a failure the caller
    // still gets a DialogTemplate, so it should check HasFailure() before relying on the items.
    EXPECT_FALSE(bytes.empty()) << "no dialog template " << describe(name);
    if (!bytes.empty()) {
        EXPECT_TRUE(parse_dialog_template(bytes.data(), bytes.size(), parsed))
            << "dialog template " << describe(name) << " does not parse";
    }
    return parsed;
}

wchar_t access_key(const std::wstring& text) {
    // Stopping one short of the end ignores a trailing "&" and keeps text[i + 1] in range. In
    // "A&&B&c" the pair at 1 and 2 is skipped, and the "&" at 4 yields 'C'.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (text[i + 1] == L'&') {
            ++i;
            continue;
        }
        return static_cast<wchar_t>(std::towupper(text[i + 1]));
    }
    return 0;
}

}  // namespace qx::test
