// The resource set as the platform enumerates it: which types, identifiers and
// languages the edition carries, and which dialog identifiers the tables meet.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../../cases/dialog_cases.h"
#include "loaded_library.h"
#include "resource_set.h"

namespace qx::test {
namespace {

std::vector<ResourceName> numbers(const std::vector<uint16_t>& list) {
    std::vector<ResourceName> names;
    for (auto n : list) names.push_back(ResourceName(n));
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> described(const std::vector<ResourceName>& names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(describe(n));
    return out;
}

TEST(ResourceInventory, DialogTemplatesAreTheEditionsSixtyTwo) {
    auto all = enumerate_resources(library());
    auto expected = numbers(expected_dialog_numbers());
    expected.push_back(ResourceName(kColorChooserTemplate));
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(expected.size(), 62u);
    EXPECT_EQ(described(names_of_type(all, RT_DIALOG)), described(expected));
}

TEST(ResourceInventory, StringBlocksAreExactlyTheListedOnes) {
    auto all = enumerate_resources(library());
    ASSERT_EQ(expected_string_blocks().size(), 48u);
    EXPECT_EQ(described(names_of_type(all, RT_STRING)), described(numbers(expected_string_blocks())));
}

TEST(ResourceInventory, OneVersionBlockAndOneManifest) {
    auto all = enumerate_resources(library());
    EXPECT_EQ(described(names_of_type(all, RT_VERSION)), described(numbers({1})));
    EXPECT_EQ(described(names_of_type(all, RT_MANIFEST)), described(numbers({2})));
}

// Over every type present, the icons and bitmaps included: one language per
// type and identifier, the edition's own except for the manifest.
TEST(ResourceInventory, EveryResourceIsInTheEditionsLanguageExceptTheManifest) {
    auto all = enumerate_resources(library());
    ASSERT_FALSE(all.empty());
    std::map<std::pair<ResourceName, ResourceName>, std::vector<LANGID>> languages;
    for (const auto& e : all) languages[{e.type, e.name}].push_back(e.language);
    for (const auto& [resource, found] : languages) {
        const auto& [type, name] = resource;
        SCOPED_TRACE("type " + describe(type) + " identifier " + describe(name));
        ASSERT_EQ(found.size(), 1u) << "present in more than one language, or listed twice";
        bool manifest = type == ResourceName(RT_MANIFEST);
        EXPECT_EQ(found[0], manifest ? kManifestLanguage : kEditionLanguage);
    }
}

using PFN_GetDlgResource = QX_PFN_GetDlgResource;

// The host loads a template for every identifier the lookups return; four of
// them are deliberately absent from this edition.
TEST(ResourceInventory, DialogIdentifiersFromTheTablesFindTemplates) {
    auto get_dlg_resource = resolve<PFN_GetDlgResource>("GetDlgResource");
    ASSERT_NE(get_dlg_resource, nullptr);
    const std::set<uint16_t> absent = {5020, 5033, 5034, 5049};
    std::map<uint16_t, std::wstring> returned;  // identifier -> a key that returns it
    for (int pcl = 0; pcl <= 1; ++pcl)
        for (int alternate = 0; alternate <= 1; ++alternate)
            for (const auto& k : qx::cases::kTableKeys) {
                uint16_t id = get_dlg_resource(pcl, alternate, as_wide(k.key), as_wide(k.option));
                if (id != 0) returned.emplace(id, as_wide(k.key));
            }
    EXPECT_EQ(returned.size(), 53u);
    for (const auto& [id, key] : returned) {
        HRSRC found = FindResourceExW(library(), qx::res::wide_type(RT_DIALOG), MAKEINTRESOURCEW(id),
                                      kEditionLanguage);
        if (absent.count(id))
            EXPECT_EQ(found, nullptr) << "template " << id << " is not part of this edition";
        else
            EXPECT_NE(found, nullptr) << "no template " << id;
        // The host loads by type and identifier alone.
        EXPECT_EQ(FindResourceW(library(), MAKEINTRESOURCEW(id), qx::res::wide_type(RT_DIALOG)) != nullptr,
                  absent.count(id) == 0) << id;
    }
    for (uint16_t id : absent) EXPECT_TRUE(returned.count(id)) << id << " is still returned";
}

}  // namespace
}  // namespace qx::test
