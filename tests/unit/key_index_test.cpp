// The index of key_index.h on a small table of its own: keywords repeated
// with different options, and a table so small that keys share slots and
// probes run past each other. The first row through the index that answers
// is the scan's.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "feature_row.h"
#include "key_index.h"
#include "linear_scan.h"

namespace {

using qx::feature_row;

constexpr qx::FeatureEntry kRows[] = {
    feature_row(u"*A", u"one", 1, 0, nullptr, 0), feature_row(u"*B", u"", 2, 0, nullptr, 0),
    feature_row(u"*A", u"two", 3, 0, nullptr, 0), feature_row(u"*A", u"", 4, 0, nullptr, 0),
    feature_row(u"*C", u"x", 5, 0, nullptr, 0),   feature_row(u"*A", u"one", 6, 0, nullptr, 0),
    feature_row(u"", u"", 7, 0, nullptr, 0),
};

// Four slots for four keywords would be too full; eight leave probing to do.
constexpr auto kIndex = qx::make_key_index<8, std::size(kRows)>(kRows);

const qx::FeatureEntry* through_index(const char16_t* key, const char16_t* option) {
    for (std::size_t row = qx::first_row_of(kIndex.view(), kRows, key); row != qx::kNoRow;
         row = qx::next_row_of(kIndex.view(), row)) {
        if (qx::is_empty(kRows[row].option) || qx::keys_equal(kRows[row].option, option)) return &kRows[row];
    }
    return nullptr;
}

TEST(KeyIndex, VisitsTheRowsOfAKeywordInRowOrder) {
    std::array<std::size_t, 4> visited{};
    std::size_t n = 0;
    for (std::size_t row = qx::first_row_of(kIndex.view(), kRows, u"*A"); row != qx::kNoRow;
         row = qx::next_row_of(kIndex.view(), row)) {
        ASSERT_LT(n, visited.size());
        visited[n++] = row;
    }
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(visited, (std::array<std::size_t, 4>{0, 2, 3, 5}));
}

TEST(KeyIndex, FirstAnsweringRowIsTheScans) {
    const std::optional<std::u16string> keys[] = {u"*A", u"*B", u"*C", u"*D", u"*", u"", u"*a", u"*AA", std::nullopt};
    const std::optional<std::u16string> options[] = {u"one", u"two", u"x", u"", u"ONE", std::nullopt};
    for (const auto& key : keys) {
        for (const auto& option : options) {
            const char16_t* k = key ? key->c_str() : nullptr;
            const char16_t* o = option ? option->c_str() : nullptr;
            EXPECT_EQ(through_index(k, o), qx::scan::dialog_row(kRows, k, o));
        }
    }
}

// A caller's key is read up to its terminator and no further than a stored
// key could reach: 65 units with no terminator are not a key.
TEST(KeyIndex, KeysWithoutTerminatorWithinTheFieldMatchNothing) {
    std::array<char16_t, qx::kStringField> unterminated{};
    unterminated.fill(u'A');
    std::uint32_t hash = 0;
    EXPECT_FALSE(qx::hash_key(unterminated.data(), hash));
    EXPECT_FALSE(qx::hash_key(nullptr, hash));
    EXPECT_EQ(qx::first_row_of(kIndex.view(), kRows, unterminated.data()), qx::kNoRow);
}

}  // namespace
