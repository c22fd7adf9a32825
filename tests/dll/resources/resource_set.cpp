#include "resource_set.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx::test {

ResourceName ResourceName::from(LPCWSTR raw) {
    ResourceName n;
    if (IS_INTRESOURCE(raw)) {
        n.number = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(raw));
    } else {
        n.is_number = false;
        n.name = raw;
    }
    return n;
}

std::string ResourceName::describe() const {
    if (is_number) return std::to_string(number);
    std::string ascii;
    for (wchar_t c : name) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return "\"" + ascii + "\"";
}

namespace {

BOOL CALLBACK on_language(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR context) {
    reinterpret_cast<ResourceEntry*>(context)->languages.push_back(language);
    return TRUE;
}

struct Walk {
    std::vector<ResourceEntry> entries;
};

BOOL CALLBACK on_name(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    auto& walk = *reinterpret_cast<Walk*>(context);
    ResourceEntry entry{ResourceName::from(type), ResourceName::from(name), {}};
    EnumResourceLanguagesW(module, type, name, on_language, reinterpret_cast<LONG_PTR>(&entry));
    walk.entries.push_back(std::move(entry));
    return TRUE;
}

BOOL CALLBACK on_type(HMODULE module, LPWSTR type, LONG_PTR context) {
    EnumResourceNamesW(module, type, on_name, context);
    return TRUE;
}

}  // namespace

std::vector<ResourceEntry> enumerate_resources(HMODULE module) {
    Walk walk;
    EnumResourceTypesW(module, on_type, reinterpret_cast<LONG_PTR>(&walk));
    return walk.entries;
}

std::vector<ResourceName> names_of_type(const std::vector<ResourceEntry>& all, uint16_t type) {
    std::vector<ResourceName> names;
    for (const auto& e : all)
        if (e.type.is_number && e.type.number == type) names.push_back(e.name);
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

ResourceBytes load_resource(HMODULE module, LPCWSTR type, LPCWSTR name, LANGID language) {
    HRSRC found = FindResourceExW(module, type, name, language);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) return {};
    return {LockResource(loaded), SizeofResource(module, found)};
}

DialogTemplate load_dialog(HMODULE module, const ResourceName& name) {
    DialogTemplate parsed;
    auto bytes = load_resource(module, MAKEINTRESOURCEW(5), name.raw());
    EXPECT_NE(bytes.data, nullptr) << "no dialog template " << name.describe();
    if (bytes.data != nullptr)
        EXPECT_TRUE(parse_dialog_template(bytes.data, bytes.size, parsed))
            << "dialog template " << name.describe() << " does not parse";
    return parsed;
}

}  // namespace qx::test
