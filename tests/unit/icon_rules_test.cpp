// The contents of the two icon rule tables, checked against the regularities
// that the rules follow as a whole. Each check runs over both tables and is
// computed from the rows themselves, so that a row typed wrongly breaks at
// least one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "../cases/icon_cases.h"
#include "../cases/icon_rule_rows.h"
#include "condition_sets.h"
#include "icon_tables.h"
#include "picture_ids.h"
#include "table_keys.h"
#include "test_text.h"

namespace {

using qx::FeatureCondition;
using qx::FeatureEntry;

// Every condition set by name, in the order they are stored.
struct NamedSet {
    const char* name;
    // The address of the first pair serves as the set's identity; the checks compare it and not
    // the contents.
    std::span<const FeatureCondition> pairs;
};
// Takes the name from the identifier itself, so that messages and the comparisons by name below
// use the same spelling, such as kPortrait.
#define QX_SET(name) NamedSet{#name, qx::icon_sets::name}
// The order matters: TheListedSetsFillTheStore walks the store along it, and RowsPerConditionSet
// pairs its expectations with it by index. A new set has to go into the same place in all of them.
const NamedSet kSets[] = {
    QX_SET(kPortrait),
    QX_SET(kLandscape),
    QX_SET(kRotatedPortrait),
    QX_SET(kRotatedLandscape),
    QX_SET(kFaceDown),
    QX_SET(kNotFaceDown),
    QX_SET(kReverseOrder),
    QX_SET(kPunchOptionP2),
    QX_SET(kPunchOptionP3TwoHoleFalse),
    QX_SET(kPunchOptionP4E),
    QX_SET(kPunchOptionP3TwoHoleTrue),
    QX_SET(kPunchOptionP4ETwoHoleFalse),
    QX_SET(kPunchOptionP4ETwoHoleTrue),
    QX_SET(kPunchOptionP4NE),
    QX_SET(kPunchOptionP23),
    QX_SET(kPunchOptionP24),
    QX_SET(kPunchHoleNumbersThree),
    QX_SET(kPunchHoleNumbersTwo),
    QX_SET(kPunchHoleNumbersType4h),
    QX_SET(kPunchHoleNumbersType3h),
    QX_SET(kPunchHoleNumNone),
    QX_SET(kPunchHoleNumTwo),
    QX_SET(kPunchHoleNumThree),
    QX_SET(kPunchHoleNumFour),
    QX_SET(kPunchHoleNumType4h),
    QX_SET(kPunchHoleNumType3h),
    QX_SET(kPunchHoleTypeNone),
    QX_SET(kPunchHoleTypeR2),
    QX_SET(kPunchHoleTypeR3),
    QX_SET(kPunchHoleTypeR4),
    QX_SET(kPunchHoleTypeR4mSwedish),
    QX_SET(kPunchHoleType2Even),
    QX_SET(kPunchHoleType3Even),
    QX_SET(kPunchHoleType4Even),
    QX_SET(kPunchHoleType4Grouped),
    QX_SET(kNoRipBooklet),
    QX_SET(kTwoUpPortrait),
    QX_SET(kTwoUpOrientationPortrait),
};
#undef QX_SET
// Marks a row whose pointer and count match no listed set. It is recognised by its address; a null
// pointer would instead make such a row pass for one without conditions.
const NamedSet kUnknownSet{"a set not listed here", {}};

using qx::test::ascii;

// One row as the checks see it: `set` is null without conditions, else the
// set that `conditions` and `value` together name.
struct Rule {
    // Counted from zero within its own table.
    int row;
    std::string keyword;
    std::string option;
    unsigned icon;
    const NamedSet* set;

    bool conditional() const { return set != nullptr; }
    // Comparing the address is enough, because set_of has already matched the pair count as well.
    // A row without conditions is under no set.
    bool under(std::span<const FeatureCondition> pairs) const { return set != nullptr && set->pairs.data() == pairs.data(); }
    const char* set_name() const { return set != nullptr ? set->name : "no set"; }
    // The conditions are left out, so rows that differ only in their set share a key and can be
    // grouped by it.
    std::pair<std::string, std::string> key() const { return {keyword, option}; }
};

struct Table {
    const char* name;
    std::vector<Rule> rules;
};

// Both the pointer and the count must fit. A null pointer with a count, a pointer with count 0, or
// a count other than the set's own length ends at kUnknownSet, which the first test below reports.
const NamedSet* set_of(const FeatureEntry& e) {
    if (e.conditions == nullptr && e.value == 0) return nullptr;
    for (const NamedSet& s : kSets) {
        if (e.conditions == s.pairs.data() && e.value == s.pairs.size()) return &s;
    }
    return &kUnknownSet;
}

// Copies the rows into a form that is easy to compare and print. The texts become escaped ASCII,
// and the row number is the position in the table, so order can still be checked after grouping.
Table read(const char* name, std::span<const FeatureEntry> rows) {
    Table t{name, {}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        t.rules.push_back({static_cast<int>(i), ascii(rows[i].keyword), ascii(rows[i].option),
                           rows[i].resourceId, set_of(rows[i])});
    }
    return t;
}

// [0] IconRuleTable, [1] NewIconRuleTable.
const std::vector<Table>& tables() {
    // Built on first use and never changed afterwards, so the tests may keep pointers to single
    // rules.
    static const std::vector<Table> both = {read("IconRuleTable", qx::IconRuleTable),
                                            read("NewIconRuleTable", qx::NewIconRuleTable)};
    return both;
}

bool ends_with(const std::string& s, const std::string& tail) {
    // The length is compared first, because the subtraction would wrap around for a text shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The keywords of a table in the order of their first rows, as the core
// hands them to the host.
std::vector<std::string> keywords_in_order(std::span<const FeatureEntry> rows) {
    std::vector<std::string> order;
    for (const FeatureEntry* first : qx::first_rows(rows, qx::KeyOf::keyword)) order.push_back(ascii(first->keyword));
    return order;
}

// Taking the array by reference lets the compiler deduce its length, so the lists need no separate
// count.
template <std::size_t N>
std::vector<std::string> ascii_list(const char16_t* const (&list)[N]) {
    std::vector<std::string> out;
    for (const char16_t* text : list) out.push_back(ascii(text));
    return out;
}

TEST(IconRules, RowKeywordAndConditionCounts) {
    struct Expect {
        std::span<const FeatureEntry> rows;
        std::size_t row_count;
        std::vector<std::string> keywords;  // in the order of first appearance
        // Each row is counted once, so the three add up to the table's rows: 318 + 135 + 19 = 472
        // and 22 + 70 + 0 = 92. The array has no place for a set of more than two pairs.
        std::size_t by_pairs[3];            // rows with 0, 1 and 2 pairs
    };
    const Expect expect[] = {
        {qx::IconRuleTable, qx::kIconRuleRows, ascii_list(qx::cases::kIconRuleKeywords), {318, 135, 19}},
        {qx::NewIconRuleTable, qx::kNewIconRuleRows, ascii_list(qx::cases::kNewIconRuleKeywords), {22, 70, 0}},
    };
    // Kept across both passes, so a keyword of the first table that turns up in the second fails
    // the insert.
    std::set<std::string> seen;
    for (int i = 0; i < 2; ++i) {
        const Table& t = tables()[i];
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.rules.size(), expect[i].row_count);
        const auto keywords = keywords_in_order(expect[i].rows);
        EXPECT_EQ(keywords, expect[i].keywords);
        for (const auto& k : keywords) EXPECT_TRUE(seen.insert(k).second) << k << " stands in both tables";
        std::size_t by_pairs[3] = {};
        for (const Rule& r : t.rules) {
            // Has to come before the count: the unknown set has an empty span and would be taken
            // for a row without pairs.
            ASSERT_NE(r.set, &kUnknownSet) << "row " << r.row << " points to no condition set";
            ++by_pairs[r.conditional() ? r.set->pairs.size() : 0];
        }
        // Plain arrays would not be compared by their contents; vectors are, and they print their
        // elements on failure.
        EXPECT_EQ(std::vector(by_pairs, by_pairs + 3), std::vector(expect[i].by_pairs, expect[i].by_pairs + 3));
    }
}

// The rows of one keyword stand together, except seven keywords of stapling
// and sorting, whose rows are interleaved between rows 11 and 209.
TEST(IconRules, RowsOfAKeywordStandTogether) {
    const std::set<std::string> interleaved = {"*QXStaple",   "*QXSorter",  "*QXSortStaple", "*QXCollate",
                                               "*QXSortCollate", "*QXStapler", "*QXStapleSetup"};
    for (int i = 0; i < 2; ++i) {
        const Table& t = tables()[i];
        SCOPED_TRACE(t.name);
        std::map<std::string, std::pair<int, int>> span;  // first and last row
        std::map<std::string, int> count;
        for (const Rule& r : t.rules) {
            // The first row of a keyword sets both ends; each later one moves only the last. A
            // keyword at rows 4, 5 and 6 ends as the pair 4 and 6.
            auto [it, fresh] = span.try_emplace(r.keyword, r.row, r.row);
            it->second.second = r.row;
            ++count[r.keyword];
        }
        // Start values beyond any row number, so that the first interleaved keyword replaces both.
        int lowest = 1 << 30, highest = -1;
        for (const auto& [keyword, rows] : span) {
            // The exception applies to IconRuleTable alone; in the other table every keyword must
            // be unbroken.
            if (i == 0 && interleaved.count(keyword) != 0) {
                lowest = std::min(lowest, rows.first);
                highest = std::max(highest, rows.second);
            } else {
                // Rows 4 to 6 span three places. If only two of them carry the keyword, another
                // one stands between and the numbers differ.
                EXPECT_EQ(rows.second - rows.first + 1, count[keyword]) << keyword << " is broken up";
            }
        }
        if (i == 0) {
            // The range begins with the first default row of "*QXStaple", which OneRepeatedRow
            // also pins to row 11. Adding or removing rows in front of it changes both tests.
            EXPECT_EQ(lowest, 11);
            EXPECT_EQ(highest, 209);
        }
    }
}

// The numbers of each column add up to that table's conditional rows in the first test: 154 = 135
// + 19 for IconRuleTable and 70 for NewIconRuleTable. A row moved from one set to another leaves
// those totals alone but shows here.
TEST(IconRules, RowsPerConditionSet) {
    using namespace qx::icon_sets;
    struct Expect {
        std::span<const FeatureCondition> set;
        int rows[2];  // rows that carry it in IconRuleTable and in NewIconRuleTable
    };
    const Expect expect[] = {
        {kPortrait, {20, 4}},
        {kLandscape, {18, 4}},
        {kRotatedPortrait, {20, 4}},
        {kRotatedLandscape, {18, 4}},
        {kFaceDown, {2, 0}},
        {kNotFaceDown, {3, 0}},
        {kReverseOrder, {10, 4}},
        {kPunchOptionP2, {3, 0}},
        {kPunchOptionP3TwoHoleFalse, {3, 0}},
        {kPunchOptionP4E, {3, 0}},
        {kPunchOptionP3TwoHoleTrue, {3, 0}},
        {kPunchOptionP4ETwoHoleFalse, {3, 0}},
        {kPunchOptionP4ETwoHoleTrue, {3, 0}},
        {kPunchOptionP4NE, {3, 0}},
        {kPunchOptionP23, {3, 0}},
        {kPunchOptionP24, {3, 0}},
        {kPunchHoleNumbersThree, {5, 0}},
        {kPunchHoleNumbersTwo, {3, 0}},
        {kPunchHoleNumbersType4h, {3, 0}},
        {kPunchHoleNumbersType3h, {3, 0}},
        {kPunchHoleNumNone, {0, 4}},
        {kPunchHoleNumTwo, {3, 4}},
        {kPunchHoleNumThree, {3, 4}},
        {kPunchHoleNumFour, {3, 4}},
        {kPunchHoleNumType4h, {3, 0}},
        {kPunchHoleNumType3h, {3, 3}},
        {kPunchHoleTypeNone, {0, 4}},
        {kPunchHoleTypeR2, {0, 4}},
        {kPunchHoleTypeR3, {0, 4}},
        {kPunchHoleTypeR4, {0, 4}},
        {kPunchHoleTypeR4mSwedish, {0, 3}},
        {kPunchHoleType2Even, {0, 3}},
        {kPunchHoleType3Even, {0, 3}},
        {kPunchHoleType4Even, {0, 3}},
        {kPunchHoleType4Grouped, {0, 3}},
        {kNoRipBooklet, {5, 0}},
        {kTwoUpPortrait, {1, 0}},
        {kTwoUpOrientationPortrait, {1, 0}},
    };
    // Stops the test on a missing or surplus entry, since the loop uses one index for both lists.
    ASSERT_EQ(std::size(expect), std::size(kSets));
    for (std::size_t k = 0; k < std::size(kSets); ++k) {
        SCOPED_TRACE(kSets[k].name);
        // Without this stop, a swapped entry would hold one set's count against another set's
        // rows.
        ASSERT_EQ(expect[k].set.data(), kSets[k].pairs.data()) << "expected in the order of kSets";
        for (int i = 0; i < 2; ++i) {
            const Table& t = tables()[i];
            const auto count = std::count_if(t.rules.begin(), t.rules.end(),
                                             [&](const Rule& r) { return r.under(kSets[k].pairs); });
            EXPECT_EQ(count, expect[k].rows[i]) << t.name;
        }
    }
}

// Every set is stored once and differs from every other; the pairs name
// twelve keywords, of which only three have rows of their own.
TEST(IconRules, ConditionSetsAreDistinctAndNameTwelveKeywords) {
    // The pairs are compared in their stored order, so the same two pairs the other way round
    // would count as a different set.
    std::set<std::vector<std::pair<std::string, std::string>>> contents;
    std::set<std::string> pair_keywords;
    for (const NamedSet& s : kSets) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const FeatureCondition& c : s.pairs) {
            pairs.emplace_back(ascii(c.keyword), ascii(c.option));
            pair_keywords.insert(ascii(c.keyword));
            // Condition keywords carry the leading asterisk like the row keywords, which lets the
            // two be compared directly further down.
            EXPECT_EQ(c.keyword[0], u'*') << s.name;
            EXPECT_NE(c.option[0], u'\0') << s.name;
        }
        EXPECT_TRUE(contents.insert(pairs).second) << s.name << " repeats another set";
    }
    EXPECT_EQ(pair_keywords.size(), 12u);
    std::set<std::string> with_rows;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            // Collects the condition keywords that are also row keywords in either table.
            if (pair_keywords.count(r.keyword) != 0) with_rows.insert(r.keyword);
        }
    }
    EXPECT_EQ(with_rows, (std::set<std::string>{"*QXOutputOrder", "*QXFaceDownPrint", "*QXRIPBooklet"}));
}

// The sets listed above are every set the store holds, one after the other
// (so the checks of every set reach them all).
TEST(IconRules, TheListedSetsFillTheStore) {
    const auto* store = reinterpret_cast<const unsigned char*>(&qx::icon_sets::kConditionSets);
    // The structure is at least as strictly aligned as its members, so rounding each start up to
    // this value describes a store whose members all begin on that boundary.
    constexpr std::size_t align = alignof(qx::icon_sets::ConditionSets);
    // Offset just past the previous set, in bytes from the start of the store.
    std::size_t end = 0;
    for (const NamedSet& s : kSets) {
        const auto* at = reinterpret_cast<const unsigned char*>(s.pairs.data());
        // The set must begin at the previous end rounded up to the alignment: were that 8 and the
        // end 20, (20 + 7) / 8 * 8 gives 24. A set left out of kSets, or listed in the wrong
        // order, shifts the offset and fails here.
        EXPECT_EQ(at - store, static_cast<std::ptrdiff_t>((end + align - 1) / align * align)) << s.name;
        end = static_cast<std::size_t>(at - store) + s.pairs.size_bytes();
    }
    // The loop cannot notice an unlisted set behind the last one; the size of the whole structure
    // does.
    EXPECT_EQ((end + align - 1) / align * align, sizeof(qx::icon_sets::ConditionSets));
}

// A default option is the keyword's name and "DEF"; its row gives icon 116,
// which no other row gives, and carries no conditions.
TEST(IconRules, DefaultOptionRows) {
    // Default options that do not follow from their own keyword: "*Duplex" would give "DuplexDEF",
    // but its row says "QXDuplexDEF".
    const std::set<std::pair<std::string, std::string>> borrowed = {
        {"*QXFold", "QXZFoldDEF"}, {"*Duplex", "QXDuplexDEF"}, {"*QXPowerForm", "QXPowerformDEF"}};
    const std::size_t expect_rows[] = {33, 3};
    // Keywords without a default row. One that gains or loses such a row has to be entered or
    // struck out here, and the row count above changes with it.
    const std::set<std::string> without_default[] = {
        {"*QXOutputFeed", "*QXImageEnhance", "*QXEdgeTag", "*QXRipAndPrint", "*QXImageShift", "*QXTwoRepeat",
         "*QXRIPBooklet", "*QXBklt", "*QXCopierBooklet", "*QXCentering"},
        {"*QXPunchEdge", "*QXTonerSave", "*QXMediaCoatType"},
    };
    for (int i = 0; i < 2; ++i) {
        const Table& t = tables()[i];
        SCOPED_TRACE(t.name);
        std::size_t rows = 0;
        std::set<std::string> keywords, with_default;
        for (const Rule& r : t.rules) {
            keywords.insert(r.keyword);
            const bool is_default = ends_with(r.option, "DEF");
            // Works both ways: a default option with another icon fails, and so does icon 116 on
            // any other option.
            EXPECT_EQ(is_default, r.icon == 116) << "row " << r.row;
            if (!is_default) continue;
            ++rows;
            with_default.insert(r.keyword);
            EXPECT_FALSE(r.conditional()) << "row " << r.row;
            if (borrowed.count(r.key()) == 0) {
                // Dropping the asterisk turns "*QXStaple" into "QXStapleDEF".
                EXPECT_EQ(r.option, r.keyword.substr(1) + "DEF") << "row " << r.row;
            }
        }
        EXPECT_EQ(rows, expect_rows[i]);
        std::set<std::string> lacking;
        // Needs both ranges sorted, which the sets provide.
        std::set_difference(keywords.begin(), keywords.end(), with_default.begin(), with_default.end(),
                            std::inserter(lacking, lacking.end()));
        EXPECT_EQ(lacking, without_default[i]);
    }
    std::size_t borrowed_seen = 0;
    for (const Table& t : tables()) {
        // Adds 1 for each row that uses an exception, so an exception that no row needs any more
        // leaves the sum short.
        for (const Rule& r : t.rules) borrowed_seen += borrowed.count(r.key());
    }
    EXPECT_EQ(borrowed_seen, borrowed.size());
}

// Where a keyword and option have rows with conditions and a row without,
// the conditional rows come first; some have conditional rows only.
TEST(IconRules, ConditionalRowsBeforeUnconditionalOnes) {
    // Keys that have both kinds of row, for each table.
    const std::size_t expect_mixed[] = {25, 8};
    // Not constant, because the loop below adds the "*QXDuplex" options to the first set.
    std::set<std::pair<std::string, std::string>> expect_only_conditional[] = {
        {{"*QXStaple", "Staple"}, {"*QXSortStaple", "Staple"}, {"*QXStapler", "SpecialBookletStaple"},
         {"*QXPunch", "nLeft"}, {"*QXPunch", "nTop"}, {"*QXPunch", "nRight"}, {"*QXTwoRepeat", "True"},
         {"*QXTwoRepeat", "False"}},
        {{"*Duplex", "None"}, {"*Duplex", "False"}, {"*Duplex", "DuplexNoTumble"}, {"*Duplex", "DuplexTumble"}},
    };
    // ...and every option of "*QXDuplex" but its default: thirteen of them.
    std::size_t duplex_options = 0;
    // The insert succeeds only for the first row of an option, so an option with rows under
    // several sets is counted once.
    for (const Rule& r : tables()[0].rules) {
        if (r.keyword == "*QXDuplex" && r.option != "QXDuplexDEF" &&
            expect_only_conditional[0].insert(r.key()).second) {
            ++duplex_options;
        }
    }
    EXPECT_EQ(duplex_options, 13u);

    for (int i = 0; i < 2; ++i) {
        const Table& t = tables()[i];
        SCOPED_TRACE(t.name);
        std::map<std::pair<std::string, std::string>, std::vector<const Rule*>> by_key;
        for (const Rule& r : t.rules) by_key[r.key()].push_back(&r);
        std::size_t mixed = 0;
        std::set<std::pair<std::string, std::string>> only_conditional;
        for (const auto& [key, rules] : by_key) {
            // Start values that mean none was found: -1 lies before every row and 1 << 30 behind
            // every row.
            int last_conditional = -1, first_plain = 1 << 30;
            for (const Rule* r : rules) {
                if (r->conditional()) {
                    last_conditional = std::max(last_conditional, r->row);
                } else {
                    first_plain = std::min(first_plain, r->row);
                }
            }
            // A key with plain rows only has no order to check.
            if (last_conditional < 0) continue;
            // Such a key has no plain row to fall back on, so it must be listed above; it does not
            // count as mixed.
            if (first_plain == 1 << 30) {
                only_conditional.insert(key);
                continue;
            }
            ++mixed;
            // The last conditional row against the first plain one covers every pair of them, even
            // where rows of other keys stand between.
            EXPECT_LT(last_conditional, first_plain) << key.first << " " << key.second;
        }
        EXPECT_EQ(mixed, expect_mixed[i]);
        EXPECT_EQ(only_conditional, expect_only_conditional[i]);
    }
}

// A keyword and option have at most one row without conditions; the default
// row of "*QXStaple" alone stands twice, the same both times.
TEST(IconRules, OneRepeatedRow) {
    for (int i = 0; i < 2; ++i) {
        const Table& t = tables()[i];
        // Groups the plain rows by key; they are added in table order, which is why the two row
        // numbers below can be expected in that order.
        std::map<std::pair<std::string, std::string>, std::vector<const Rule*>> plain;
        for (const Rule& r : t.rules) {
            if (!r.conditional()) plain[r.key()].push_back(&r);
        }
        for (const auto& [key, rules] : plain) {
            if (rules.size() == 1) continue;
            // These stop the test, because the comparisons that follow read two rules and make
            // sense for the one known key only.
            ASSERT_EQ(i, 0) << key.first << " " << key.second;
            ASSERT_EQ(key, std::make_pair(std::string("*QXStaple"), std::string("QXStapleDEF")));
            ASSERT_EQ(rules.size(), 2u);
            EXPECT_EQ(rules[0]->row, 11);
            EXPECT_EQ(rules[1]->row, 203);
            EXPECT_EQ(rules[0]->icon, rules[1]->icon);
        }
    }
    // Compares the stored bytes, and with them the fields that Rule leaves out, such as placement
    // and the text behind the terminators.
    EXPECT_EQ(0, std::memcmp(&qx::IconRuleTable[11], &qx::IconRuleTable[203], sizeof(FeatureEntry)));
}

// Under the orientation sets a rotated orientation gives the icon of the
// unrotated one, except for the two tumble options of "*Duplex".
TEST(IconRules, RotatedOrientationsGiveTheSameIcons) {
    using namespace qx::icon_sets;
    using Key = std::pair<std::string, std::string>;
    using Sets = std::set<std::string>;
    // Written as strings because the groups below are keyed by the name that QX_SET gives each
    // set.
    const Sets portraits = {"kPortrait", "kRotatedPortrait"};
    const Sets landscapes = {"kLandscape", "kRotatedLandscape"};
    Sets all = portraits;
    all.insert(landscapes.begin(), landscapes.end());
    // Keys with rows under one pair of orientation sets only; any other key in the groups must
    // have all four.
    const std::set<Key> portraits_only = {{"*QXStapler", "2LongEdge"}, {"*QXStapler", "2ShortEdge"},
                                          {"*QXPunch", "LongEdge"},    {"*QXPunch", "ShortEdge"}};
    const std::set<Key> landscapes_only = {{"*QXZFold", "Crease"}, {"*QXFold", "Crease"}};
    const std::map<Key, std::pair<unsigned, unsigned>> exception = {  // icon when portrait, when rotated portrait
        {{"*Duplex", "DuplexNoTumble"}, {464, 465}},
        {{"*Duplex", "DuplexTumble"}, {465, 464}}};
    std::size_t exceptions_seen = 0;
    for (int i = 0; i < 2; ++i) {
        const Table& t = tables()[i];
        SCOPED_TRACE(t.name);
        // For each key, the icons found under each orientation set.
        std::map<Key, std::map<std::string, std::vector<unsigned>>> groups;
        for (const Rule& r : t.rules) {
            if (r.under(kPortrait) || r.under(kLandscape) || r.under(kRotatedPortrait) || r.under(kRotatedLandscape)) {
                groups[r.key()][r.set->name].push_back(r.icon);
            }
        }
        for (const auto& [key, by_set] : groups) {
            SCOPED_TRACE(key.first + " " + key.second);
            Sets sets;
            for (const auto& [set, icons] : by_set) {
                sets.insert(set);
                // One icon for each set, so that front() in the lookup below stands for the whole
                // list.
                EXPECT_EQ(icons.size(), 1u) << set;
            }
            if (portraits_only.count(key) != 0) {
                EXPECT_EQ(sets, portraits);
            } else if (landscapes_only.count(key) != 0) {
                EXPECT_EQ(sets, landscapes);
            } else {
                EXPECT_EQ(sets, all);
            }
            // A set without a row gives 0. A key that has portrait rows only therefore compares 0
            // with 0 for landscape and passes, its missing sets having been checked just above.
            auto icon = [&](const std::string& set) { return by_set.count(set) ? by_set.at(set).front() : 0u; };
            if (i == 1 && exception.count(key) != 0) {
                ++exceptions_seen;
                // The two tumble options trade icons when portrait is rotated: 464 becomes 465 for
                // one and 465 becomes 464 for the other. Their landscape rows still have to agree.
                EXPECT_EQ(std::make_pair(icon("kPortrait"), icon("kRotatedPortrait")), exception.at(key));
                EXPECT_EQ(icon("kLandscape"), icon("kRotatedLandscape"));
                continue;
            }
            EXPECT_EQ(icon("kPortrait"), icon("kRotatedPortrait"));
            EXPECT_EQ(icon("kLandscape"), icon("kRotatedLandscape"));
        }
    }
    // Fails when an exception no longer occurs in the table.
    EXPECT_EQ(exceptions_seen, exception.size());
}

// The punching icons: one matrix of edge against hole pattern.
TEST(IconRules, PunchingFollowsOneMatrix) {
    enum Pattern { Two, Three, FourE, FourNE, NoHoles, Unknown };
    enum Edge { Left, Top, Right };
    // Indexed by Pattern, then Edge, so both enumerations must keep their order:
    // matrix[Three][Top] is 568. Without holes the edge makes no difference. Unknown has no line
    // here.
    const unsigned matrix[5][3] = {{570, 565, 564}, {566, 568, 567}, {579, 578, 576}, {575, 574, 577}, {428, 428, 428}};
    using namespace qx::icon_sets;
    // Groups the condition sets by the hole pattern they stand for, whichever keyword their pairs
    // use. A new punching set must be added here, or its rows end as Unknown unless the option
    // itself names the pattern.
    const std::pair<Pattern, std::vector<std::span<const FeatureCondition>>> sets_of_pattern[] = {
        {Two, {kPunchOptionP2, kPunchOptionP3TwoHoleTrue, kPunchOptionP4ETwoHoleTrue, kPunchOptionP24,
               kPunchHoleNumbersTwo, kPunchHoleNumTwo, kPunchHoleTypeR2, kPunchHoleType2Even}},
        {Three, {kPunchOptionP3TwoHoleFalse, kPunchOptionP23, kPunchHoleNumbersThree, kPunchHoleNumbersType3h,
                 kPunchHoleNumThree, kPunchHoleNumType3h, kPunchHoleTypeR3, kPunchHoleType3Even}},
        {FourE, {kPunchOptionP4E, kPunchOptionP4ETwoHoleFalse, kPunchHoleNumbersType4h, kPunchHoleNumFour,
                 kPunchHoleNumType4h, kPunchHoleTypeR4, kPunchHoleType4Even}},
        {FourNE, {kPunchOptionP4NE, kPunchHoleTypeR4mSwedish, kPunchHoleType4Grouped}},
        {NoHoles, {kPunchHoleNumNone, kPunchHoleTypeNone}},
    };
    // The first group that contains the row's set decides; a row without conditions matches none
    // and gives Unknown.
    auto pattern_of_set = [&](const Rule& r) {
        for (const auto& [pattern, sets] : sets_of_pattern) {
            for (std::span<const FeatureCondition> set : sets) {
                if (r.under(set)) return pattern;
            }
        }
        return Unknown;
    };
    std::size_t checked = 0;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            // Rows with the default icon belong to no pattern and are left to DefaultOptionRows.
            if ((r.keyword != "*QXPunch" && r.keyword != "*QXPunchEdge") || r.icon == 116) continue;
            SCOPED_TRACE(std::string(t.name) + " row " + std::to_string(r.row) + " " + r.option);
            ++checked;
            const std::string& o = r.option;
            // Must be handled before the edge is read, since this option names none.
            if (o == "None") {
                EXPECT_EQ(r.icon, 428u);
                continue;
            }
            // These options name an edge by its length, so the orientation decides which side it
            // is. Under the two portrait sets the long edge is the left one, icon 570 for two
            // holes; in the row without conditions it is the top one, icon 565. The short edge is
            // the other way round. With the three-hole set the sides are those of portrait, 566
            // and 568.
            if (o == "LongEdge" || o == "ShortEdge") {
                ASSERT_EQ(r.keyword, "*QXPunch");
                const bool longEdge = o == "LongEdge";
                if (r.under(kPortrait) || r.under(kRotatedPortrait)) {
                    EXPECT_EQ(r.icon, longEdge ? matrix[Two][Left] : matrix[Two][Top]);
                } else if (r.under(kPunchHoleNumbersThree)) {
                    EXPECT_EQ(r.icon, longEdge ? matrix[Three][Left] : matrix[Three][Top]);
                } else {
                    // Any other set reaching this branch is an error in the rows.
                    EXPECT_FALSE(r.conditional()) << r.set_name();
                    EXPECT_EQ(r.icon, longEdge ? matrix[Two][Top] : matrix[Two][Left]);
                }
                continue;
            }
            const Edge edge = o.find("Left") != std::string::npos  ? Left
                              : o.find("Top") != std::string::npos ? Top
                                                                   : Right;
            // Right is also the answer when neither of the other two is found, so the word itself
            // has to be there.
            EXPECT_TRUE(o.find("Right") != std::string::npos || edge != Right) << "names no edge";
            Pattern pattern = Unknown;
            // The pattern comes from the start of the option if it names one, then from the row's
            // conditions, and last from the keyword. The rfind with position 0 tests for a prefix
            // only.
            if (o.rfind("4NE", 0) == 0) {
                pattern = FourNE;
            } else if (o.rfind("4E", 0) == 0) {
                pattern = FourE;
            } else if (o.rfind("3", 0) == 0) {
                pattern = Three;
            } else if (o.rfind("2", 0) == 0) {
                pattern = Two;
            } else if (r.conditional()) {
                pattern = pattern_of_set(r);
            } else {
                // With neither a prefix nor conditions, "*QXPunch" means two holes and
                // "*QXPunchEdge" three.
                pattern = r.keyword == "*QXPunch" ? Two : Three;
            }
            if (o.rfind("n", 0) == 0) {
                // Options such as "nLeft" leave the number of holes open, so only a condition set
                // can supply it.
                EXPECT_TRUE(r.conditional());
            }
            // Has to stop the test: Unknown would index past the last line of the matrix.
            ASSERT_NE(pattern, Unknown) << r.set_name();
            EXPECT_EQ(r.icon, matrix[pattern][edge]);
        }
    }
    // 137 rows in all. Without the count, rows dropped by the filter at the top of the loop would
    // go unnoticed.
    EXPECT_EQ(checked, 83u + 54u);
}

// Icon 428, the empty tray, stands for no stapling, punching, folding or
// booklet, and for nothing else.
TEST(IconRules, EmptyIconRows) {
    using namespace qx::icon_sets;
    // The "*QXPunchEdge" rows are missing here on purpose: there the icon may depend on the
    // condition set and not on the key alone.
    const std::set<std::pair<std::string, std::string>> expect = {
        {"*QXStapler", "None"}, {"*QXStapler", "False"},    {"*QXStapler", "Off"},   {"*QXStapleSetup", "None"},
        {"*QXPunch", "None"},   {"*QXZFold", "None"},       {"*QXZFold", "ShiftStack"}, {"*QXFold", "False"},
        {"*QXFold", "None"},    {"*QXFold", "ShiftStack"},  {"*QXRIPBooklet", "False"}, {"*QXBklt", "False"},
        {"*QXCopierBooklet", "False"},
    };
    std::set<std::pair<std::string, std::string>> seen;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            const bool no_holes = r.keyword == "*QXPunchEdge" && (r.option == "None" || r.under(kPunchHoleNumNone) || r.under(kPunchHoleTypeNone));
            // Tests both directions, so neither a listed key with another icon nor the empty tray
            // on an unlisted key gets through.
            EXPECT_EQ(r.icon == 428, no_holes || expect.count(r.key()) != 0) << t.name << " row " << r.row;
            if (r.icon == 428 && !no_holes) seen.insert(r.key());
        }
    }
    // Finds the entries of the list that no row uses any more, which the loop cannot see.
    EXPECT_EQ(seen, expect);
}

// Face-down delivery swaps the icons of forward and reverse output.
TEST(IconRules, OutputOrderIcons) {
    using namespace qx::icon_sets;
    struct Expect {
        const char* keyword;
        std::span<const FeatureCondition> set;
        // Option and icon of the rows that carry the set; the icons of the plain rows are derived
        // from it below.
        std::map<std::string, unsigned> conditional;
    };
    const Expect expect[] = {
        {"*QXOutputOrder", kNotFaceDown, {{"Normal", 557}, {"Forward", 557}, {"Reverse", 558}}},
        {"*QXOutputFeed", kFaceDown, {{"Forward", 557}, {"Reverse", 558}}},
    };
    for (const Expect& e : expect) {
        std::map<std::string, unsigned> conditional, plain;
        for (const Table& t : tables()) {
            for (const Rule& r : t.rules) {
                if (r.keyword != e.keyword || r.icon == 116) continue;
                if (r.conditional()) {
                    // Each keyword is bound to one set: "*QXOutputOrder" to kNotFaceDown and
                    // "*QXOutputFeed" to kFaceDown.
                    EXPECT_TRUE(r.under(e.set)) << e.keyword << " " << r.set_name();
                    // The emplace fails when an option has a second conditional row, which the map
                    // would otherwise hide.
                    EXPECT_TRUE(conditional.emplace(r.option, r.icon).second) << e.keyword << " " << r.option;
                } else {
                    EXPECT_TRUE(plain.emplace(r.option, r.icon).second) << e.keyword << " " << r.option;
                }
            }
        }
        EXPECT_EQ(conditional, e.conditional) << e.keyword;
        std::map<std::string, unsigned> swapped;
        // Turns each 557 into 558 and the reverse, so "Normal" has 557 in its conditional row and
        // must have 558 in its plain one.
        for (const auto& [option, icon] : e.conditional) swapped[option] = icon == 557 ? 558 : 557;
        // Comparing whole maps also requires that the same options occur with and without
        // conditions.
        EXPECT_EQ(plain, swapped) << e.keyword;
    }
}

// Under reverse output order the sorting and stapling options show one icon,
// in their rows without conditions another.
TEST(IconRules, ReverseOrderIcons) {
    // Keyed by the option alone, because the icon pair is the same for whichever keyword uses the
    // option.
    const std::map<std::string, std::pair<unsigned, unsigned>> icons = {  // reverse order, otherwise
        {"Staple", {551, 555}}, {"Sort", {553, 552}},    {"True", {553, 552}},         {"False1", {553, 552}},
        {"False", {553, 552}},  {"Collate", {559, 560}}, {"CrossCollate", {12195, 693}},
    };
    std::size_t reverse_rows = 0, plain_rows = 0;
    for (const Table& t : tables()) {
        // Filled by the first pass and read by the second, which looks only at plain rows whose
        // key also has a reverse-order row in the same table.
        std::set<std::pair<std::string, std::string>> reversed;
        for (const Rule& r : t.rules) {
            if (!r.under(qx::icon_sets::kReverseOrder)) continue;
            ++reverse_rows;
            reversed.insert(r.key());
            // Stops on an option missing from the map, for which at() would throw.
            ASSERT_EQ(icons.count(r.option), 1u) << t.name << " row " << r.row;
            EXPECT_EQ(r.icon, icons.at(r.option).first) << t.name << " row " << r.row;
            if (r.option == "False") {
                EXPECT_EQ(r.keyword, "*QXSort");
            }
        }
        for (const Rule& r : t.rules) {
            if (r.conditional() || reversed.count(r.key()) == 0) continue;
            ++plain_rows;
            EXPECT_EQ(r.icon, icons.at(r.option).second) << t.name << " row " << r.row;
        }
    }
    // Equals the kReverseOrder line of RowsPerConditionSet, 10 + 4. The plain count may be lower,
    // since a key can have conditional rows only.
    EXPECT_EQ(reverse_rows, 14u);
    EXPECT_EQ(plain_rows, 12u);
}

// The five options number their icons in a row, in the order of this list: from 966 under
// kNoRipBooklet and from 971 without conditions. "Bottom" has index 2, which gives 968 and 973.
TEST(IconRules, CenteringIcons) {
    const std::string options[] = {"Middle", "Top", "Bottom", "Left", "Right"};
    std::map<std::pair<bool, std::string>, unsigned> seen;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            if (r.keyword != "*QXCentering") continue;
            const auto at = std::find(std::begin(options), std::end(options), r.option) - std::begin(options);
            // An option not in the list comes out as 5, one past the last index.
            ASSERT_LT(at, 5) << r.option;
            const bool no_booklet = r.under(qx::icon_sets::kNoRipBooklet);
            EXPECT_TRUE(no_booklet || !r.conditional()) << r.option << " " << r.set_name();
            EXPECT_EQ(r.icon, (no_booklet ? 966u : 971u) + at) << r.option;
            EXPECT_TRUE(seen.emplace(std::make_pair(no_booklet, r.option), r.icon).second) << r.option;
        }
    }
    // Five options, each with and without the booklet condition; the emplace above has ruled out
    // repeats.
    EXPECT_EQ(seen.size(), 10u);
}

// The icons that the rows name are exactly those that the art draws as the
// rule tables' icons (picture_ids.h, numbered from art/icon_table.py).
TEST(IconRules, IconIdentifiers) {
    const std::set<unsigned> expect(qx::art::kRuleIcons.begin(), qx::art::kRuleIcons.end());
    std::set<unsigned> per_table[2];
    for (int i = 0; i < 2; ++i) {
        for (const Rule& r : tables()[i].rules) per_table[i].insert(r.icon);
    }
    std::set<unsigned> all = per_table[0];
    all.insert(per_table[1].begin(), per_table[1].end());
    // Equality works both ways: an icon named by a row but absent from the art fails, and so does
    // a drawn rule icon that no row names.
    EXPECT_EQ(all, expect);
    EXPECT_EQ(per_table[1].size(), 34u);
    std::set<unsigned> only_new;
    std::set_difference(per_table[1].begin(), per_table[1].end(), per_table[0].begin(), per_table[0].end(),
                        std::inserter(only_new, only_new.end()));
    // The one icon that NewIconRuleTable does not share is the "CrossCollate" icon for reverse
    // order, the same number as in ReverseOrderIcons.
    EXPECT_EQ(only_new, std::set<unsigned>{12195});
}

// One row of the two tables has an empty option.
TEST(IconRules, OneEmptyOption) {
    std::vector<std::string> empty;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            if (r.option.empty()) empty.push_back(std::string(t.name) + " " + std::to_string(r.row) + " " + r.keyword);
        }
    }
    // The entry contains the row number, so inserting or removing a row before it changes this
    // text.
    EXPECT_EQ(empty, std::vector<std::string>{"IconRuleTable 360 *QXImageShift"});
}

// The checks above catch most slips, but not every one: an icon exchanged for
// another that the tables use, an option mistyped in a row that no regularity
// governs, two neighbouring rows exchanged. So every field of every row is
// also held to the list of the rows in ../cases/icon_rule_rows.h; a failure
// names the row and shows it as the list writes it. A deliberate change of the
// rules is written there too, and the checks above must still hold.

// A row's text as the list writes it (without the columns' padding): keyword,
// option, icon and its pairs.
std::string listed(const char16_t* text) {
    // Reads up to the first zero, so it shows nothing of what a field holds behind its text; the
    // comparisons with padded() cover that.
    std::string s = "u\"";
    for (; *text != u'\0'; ++text) {
        if (*text >= 0x20 && *text < 0x7f) {
            s += static_cast<char>(*text);
        } else {
            // Room for a backslash, the u, four digits and the terminator, which is seven
            // characters.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(*text));
            s += escaped;
        }
    }
    s += '"';
    return s;
}

// Without pairs the result looks like {u"*QXPunch", u"None", 428}. With pairs they follow the icon
// inside one more pair of braces, as in {u"k", u"o", 1, {{u"a", u"b"}, {u"c", u"d"}}}.
std::string listed(const char16_t* keyword, const char16_t* option, unsigned icon,
                   const std::vector<std::pair<const char16_t*, const char16_t*>>& pairs) {
    std::string s = "{";
    s += listed(keyword);
    s += ", ";
    s += listed(option);
    s += ", ";
    s += std::to_string(icon);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        // The first pair also opens the brace around all pairs, which the last line closes again.
        s += k == 0 ? ", {{" : ", {";
        s += listed(pairs[k].first);
        s += ", ";
        s += listed(pairs[k].second);
        s += "}";
    }
    s += pairs.empty() ? "}" : "}}";
    return s;
}

// A stored string field, all 65 units of it; and the field that holds `text`.
std::u16string stored(const char16_t (&field)[qx::kStringField]) { return {field, qx::kStringField}; }
std::u16string padded(const char16_t* text) {
    std::u16string field(text);
    // Fills up with zeros to the field's length, so a stored field equals it only if nothing
    // follows the text.
    field.resize(qx::kStringField, u'\0');
    return field;
}

TEST(IconRules, EveryFieldMatchesTheListOfRows) {
    using qx::cases::IconRuleRow;
    struct Listed {
        const char* name;
        std::span<const FeatureEntry> rows;
        std::span<const IconRuleRow> expect;
    };
    const Listed both[] = {{"IconRuleTable", qx::IconRuleTable, qx::cases::kIconRuleTableRows},
                           {"NewIconRuleTable", qx::NewIconRuleTable, qx::cases::kNewIconRuleTableRows}};
    constexpr int kShownRows = 10;  // an inserted row would make every later one differ
    for (const Listed& t : both) {
        SCOPED_TRACE(t.name);
        // Does not stop the test: with differing lengths, the rows compared below still show where
        // the tables part.
        EXPECT_EQ(t.rows.size(), t.expect.size());
        int differing = 0;
        for (std::size_t n = 0; n < std::min(t.rows.size(), t.expect.size()) && differing < kShownRows; ++n) {
            SCOPED_TRACE(testing::Message() << "row " << n);
            const FeatureEntry& row = t.rows[n];
            const IconRuleRow& e = t.expect[n];
            std::vector<std::pair<const char16_t*, const char16_t*>> want, got;
            for (const auto& pair : e.pairs) {
                // The list marks an unused pair with a null keyword.
                if (pair.keyword != nullptr) want.emplace_back(pair.keyword, pair.option);
            }
            // Reads at most two pairs and none through a null pointer, so a wrong count in the row
            // cannot lead the loop astray.
            for (std::uint32_t k = 0; k < row.value && k < 2 && row.conditions != nullptr; ++k) {
                got.emplace_back(row.conditions[k].keyword, row.conditions[k].option);
            }
            const std::string expected = listed(e.keyword, e.option, e.icon, want);
            const std::string actual = listed(row.keyword, row.option, row.resourceId, got);
            EXPECT_TRUE(actual == expected) << "listed " << expected << "\n  holds " << actual;
            // Compared apart from the text, which shows two pairs even if the count says more.
            EXPECT_EQ(row.value, want.size());
            // What the text does not show: the stored fields end in zeros, the
            // pointer and the count agree, and the fixed fields hold their values.
            EXPECT_EQ(stored(row.keyword), padded(row.keyword));
            EXPECT_EQ(stored(row.option), padded(row.option));
            for (std::size_t k = 0; k < got.size(); ++k) {
                EXPECT_EQ(stored(row.conditions[k].keyword), padded(row.conditions[k].keyword)) << "pair " << k;
                EXPECT_EQ(stored(row.conditions[k].option), padded(row.conditions[k].option)) << "pair " << k;
            }
            EXPECT_EQ(row.conditions == nullptr, row.value == 0);
            EXPECT_EQ(row.placement, 2);
            EXPECT_EQ(row.reserved, 0u);
            // Only these two differences count towards the limit of shown rows; a fault in the
            // padding or the fixed fields is reported without using it up.
            if (actual != expected || row.value != want.size()) ++differing;
        }
    }
}

}  // namespace
