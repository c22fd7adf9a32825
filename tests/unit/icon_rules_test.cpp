// The contents of the two icon rule tables, checked against the regularities
// that the rules follow as a whole. Each check runs over both tables and is
// computed from the rows themselves, so that a row typed wrongly breaks at
// least one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "../cases/icon_cases.h"
#include "condition_sets.h"
#include "icon_tables.h"
#include "table_keys.h"
#include "test_text.h"

namespace {

using qx::FeatureCondition;
using qx::FeatureEntry;

// The condition sets by number: Sets[n] is icon_sets::Set<n>.
const std::span<const FeatureCondition> kSets[] = {
    {},
    qx::icon_sets::Set1,  qx::icon_sets::Set2,  qx::icon_sets::Set3,  qx::icon_sets::Set4,
    qx::icon_sets::Set5,  qx::icon_sets::Set6,  qx::icon_sets::Set7,  qx::icon_sets::Set8,
    qx::icon_sets::Set9,  qx::icon_sets::Set10, qx::icon_sets::Set11, qx::icon_sets::Set12,
    qx::icon_sets::Set13, qx::icon_sets::Set14, qx::icon_sets::Set15, qx::icon_sets::Set16,
    qx::icon_sets::Set17, qx::icon_sets::Set18, qx::icon_sets::Set19, qx::icon_sets::Set20,
    qx::icon_sets::Set21, qx::icon_sets::Set22, qx::icon_sets::Set23, qx::icon_sets::Set24,
    qx::icon_sets::Set25, qx::icon_sets::Set26, qx::icon_sets::Set27, qx::icon_sets::Set28,
    qx::icon_sets::Set29, qx::icon_sets::Set30, qx::icon_sets::Set31, qx::icon_sets::Set32,
    qx::icon_sets::Set33, qx::icon_sets::Set34, qx::icon_sets::Set35, qx::icon_sets::Set36,
    qx::icon_sets::Set37, qx::icon_sets::Set38,
};
constexpr int kSetCount = 38;
constexpr int kUnknownSet = -1;

using qx::test::ascii;

// One row as the checks see it: `set` is 0 without conditions, else the
// number of the set that `conditions` and `value` together name.
struct Rule {
    int row;
    std::string keyword;
    std::string option;
    unsigned icon;
    int set;

    bool conditional() const { return set != 0; }
    std::pair<std::string, std::string> key() const { return {keyword, option}; }
};

struct Table {
    const char* name;
    std::vector<Rule> rules;
};

int set_of(const FeatureEntry& e) {
    if (e.conditions == nullptr && e.value == 0) return 0;
    for (int n = 1; n <= kSetCount; ++n) {
        if (e.conditions == kSets[n].data() && e.value == kSets[n].size()) return n;
    }
    return kUnknownSet;
}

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
    static const std::vector<Table> both = {read("IconRuleTable", qx::IconRuleTable),
                                            read("NewIconRuleTable", qx::NewIconRuleTable)};
    return both;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The keywords of a table in the order of their first rows, as the core
// hands them to the host.
std::vector<std::string> keywords_in_order(std::span<const FeatureEntry> rows) {
    std::vector<std::string> order;
    for (const FeatureEntry* first : qx::first_rows(rows, qx::KeyOf::keyword)) order.push_back(ascii(first->keyword));
    return order;
}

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
        std::size_t by_pairs[3];            // rows with 0, 1 and 2 pairs
    };
    const Expect expect[] = {
        {qx::IconRuleTable, 472, ascii_list(qx::cases::kIconRuleKeywords), {318, 135, 19}},
        {qx::NewIconRuleTable, 92, ascii_list(qx::cases::kNewIconRuleKeywords), {22, 70, 0}},
    };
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
            ASSERT_NE(r.set, kUnknownSet) << "row " << r.row << " points to no condition set";
            ++by_pairs[kSets[r.set].size()];
        }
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
            auto [it, fresh] = span.try_emplace(r.keyword, r.row, r.row);
            it->second.second = r.row;
            ++count[r.keyword];
        }
        int lowest = 1 << 30, highest = -1;
        for (const auto& [keyword, rows] : span) {
            if (i == 0 && interleaved.count(keyword) != 0) {
                lowest = std::min(lowest, rows.first);
                highest = std::max(highest, rows.second);
            } else {
                EXPECT_EQ(rows.second - rows.first + 1, count[keyword]) << keyword << " is broken up";
            }
        }
        if (i == 0) {
            EXPECT_EQ(lowest, 11);
            EXPECT_EQ(highest, 209);
        }
    }
}

TEST(IconRules, RowsPerConditionSet) {
    // Rows that carry each set, in IconRuleTable and in NewIconRuleTable.
    const int expect[kSetCount + 1][2] = {
        {0, 0},   {20, 4}, {18, 4}, {20, 4}, {18, 4}, {2, 0}, {3, 0}, {10, 4}, {3, 0}, {3, 0},  // 1-9
        {3, 0},   {3, 0},  {3, 0},  {3, 0},  {3, 0},  {3, 0}, {3, 0}, {5, 0},  {3, 0}, {3, 0},  // 10-19
        {3, 0},   {0, 4},  {3, 4},  {3, 4},  {3, 4},  {3, 0}, {3, 3}, {0, 4},  {0, 4}, {0, 4},  // 20-29
        {0, 4},   {0, 3},  {0, 3},  {0, 3},  {0, 3},  {0, 3}, {5, 0}, {1, 0},  {1, 0},          // 30-38
    };
    for (int i = 0; i < 2; ++i) {
        const Table& t = tables()[i];
        int count[kSetCount + 1] = {};
        for (const Rule& r : t.rules) {
            if (r.set > 0) ++count[r.set];
        }
        for (int n = 1; n <= kSetCount; ++n) EXPECT_EQ(count[n], expect[n][i]) << t.name << " set " << n;
    }
}

// Every set is stored once and differs from every other; the pairs name
// twelve keywords, of which only three have rows of their own.
TEST(IconRules, ConditionSetsAreDistinctAndNameTwelveKeywords) {
    std::set<std::vector<std::pair<std::string, std::string>>> contents;
    std::set<std::string> pair_keywords;
    for (int n = 1; n <= kSetCount; ++n) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const FeatureCondition& c : kSets[n]) {
            pairs.emplace_back(ascii(c.keyword), ascii(c.option));
            pair_keywords.insert(ascii(c.keyword));
            EXPECT_EQ(c.keyword[0], u'*') << "set " << n;
            EXPECT_NE(c.option[0], u'\0') << "set " << n;
        }
        EXPECT_TRUE(contents.insert(pairs).second) << "set " << n << " repeats another set";
    }
    EXPECT_EQ(pair_keywords.size(), 12u);
    std::set<std::string> with_rows;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            if (pair_keywords.count(r.keyword) != 0) with_rows.insert(r.keyword);
        }
    }
    EXPECT_EQ(with_rows, (std::set<std::string>{"*QXOutputOrder", "*QXFaceDownPrint", "*QXRIPBooklet"}));
}

// A default option is the keyword's name and "DEF"; its row gives icon 116,
// which no other row gives, and carries no conditions.
TEST(IconRules, DefaultOptionRows) {
    const std::set<std::pair<std::string, std::string>> borrowed = {
        {"*QXFold", "QXZFoldDEF"}, {"*Duplex", "QXDuplexDEF"}, {"*QXPowerForm", "QXPowerformDEF"}};
    const std::size_t expect_rows[] = {33, 3};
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
            EXPECT_EQ(is_default, r.icon == 116) << "row " << r.row;
            if (!is_default) continue;
            ++rows;
            with_default.insert(r.keyword);
            EXPECT_FALSE(r.conditional()) << "row " << r.row;
            if (borrowed.count(r.key()) == 0) {
                EXPECT_EQ(r.option, r.keyword.substr(1) + "DEF") << "row " << r.row;
            }
        }
        EXPECT_EQ(rows, expect_rows[i]);
        std::set<std::string> lacking;
        std::set_difference(keywords.begin(), keywords.end(), with_default.begin(), with_default.end(),
                            std::inserter(lacking, lacking.end()));
        EXPECT_EQ(lacking, without_default[i]);
    }
    std::size_t borrowed_seen = 0;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) borrowed_seen += borrowed.count(r.key());
    }
    EXPECT_EQ(borrowed_seen, borrowed.size());
}

// Where a keyword and option have rows with conditions and a row without,
// the conditional rows come first; some have conditional rows only.
TEST(IconRules, ConditionalRowsBeforeUnconditionalOnes) {
    const std::size_t expect_mixed[] = {25, 8};
    std::set<std::pair<std::string, std::string>> expect_only_conditional[] = {
        {{"*QXStaple", "Staple"}, {"*QXSortStaple", "Staple"}, {"*QXStapler", "SpecialBookletStaple"},
         {"*QXPunch", "nLeft"}, {"*QXPunch", "nTop"}, {"*QXPunch", "nRight"}, {"*QXTwoRepeat", "True"},
         {"*QXTwoRepeat", "False"}},
        {{"*Duplex", "None"}, {"*Duplex", "False"}, {"*Duplex", "DuplexNoTumble"}, {"*Duplex", "DuplexTumble"}},
    };
    // ...and every option of "*QXDuplex" but its default: thirteen of them.
    std::size_t duplex_options = 0;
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
            int last_conditional = -1, first_plain = 1 << 30;
            for (const Rule* r : rules) {
                if (r->conditional()) {
                    last_conditional = std::max(last_conditional, r->row);
                } else {
                    first_plain = std::min(first_plain, r->row);
                }
            }
            if (last_conditional < 0) continue;
            if (first_plain == 1 << 30) {
                only_conditional.insert(key);
                continue;
            }
            ++mixed;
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
        std::map<std::pair<std::string, std::string>, std::vector<const Rule*>> plain;
        for (const Rule& r : t.rules) {
            if (!r.conditional()) plain[r.key()].push_back(&r);
        }
        for (const auto& [key, rules] : plain) {
            if (rules.size() == 1) continue;
            ASSERT_EQ(i, 0) << key.first << " " << key.second;
            ASSERT_EQ(key, std::make_pair(std::string("*QXStaple"), std::string("QXStapleDEF")));
            ASSERT_EQ(rules.size(), 2u);
            EXPECT_EQ(rules[0]->row, 11);
            EXPECT_EQ(rules[1]->row, 203);
            EXPECT_EQ(rules[0]->icon, rules[1]->icon);
        }
    }
    EXPECT_EQ(0, std::memcmp(&qx::IconRuleTable[11], &qx::IconRuleTable[203], sizeof(FeatureEntry)));
}

// Under the orientation sets a rotated orientation gives the icon of the
// unrotated one, except for the two tumble options of "*Duplex".
TEST(IconRules, RotatedOrientationsGiveTheSameIcons) {
    using Key = std::pair<std::string, std::string>;
    const std::set<Key> portraits_only = {{"*QXStapler", "2LongEdge"}, {"*QXStapler", "2ShortEdge"},
                                          {"*QXPunch", "LongEdge"},    {"*QXPunch", "ShortEdge"}};
    const std::set<Key> landscapes_only = {{"*QXZFold", "Crease"}, {"*QXFold", "Crease"}};
    const std::map<Key, std::pair<unsigned, unsigned>> exception = {  // icon under sets 1 and 3
        {{"*Duplex", "DuplexNoTumble"}, {464, 465}},
        {{"*Duplex", "DuplexTumble"}, {465, 464}}};
    std::size_t exceptions_seen = 0;
    for (int i = 0; i < 2; ++i) {
        const Table& t = tables()[i];
        SCOPED_TRACE(t.name);
        std::map<Key, std::map<int, std::vector<unsigned>>> groups;
        for (const Rule& r : t.rules) {
            if (r.set >= 1 && r.set <= 4) groups[r.key()][r.set].push_back(r.icon);
        }
        for (const auto& [key, by_set] : groups) {
            SCOPED_TRACE(key.first + " " + key.second);
            std::set<int> sets;
            for (const auto& [set, icons] : by_set) {
                sets.insert(set);
                EXPECT_EQ(icons.size(), 1u) << "set " << set;
            }
            if (portraits_only.count(key) != 0) {
                EXPECT_EQ(sets, (std::set<int>{1, 3}));
            } else if (landscapes_only.count(key) != 0) {
                EXPECT_EQ(sets, (std::set<int>{2, 4}));
            } else {
                EXPECT_EQ(sets, (std::set<int>{1, 2, 3, 4}));
            }
            auto icon = [&](int set) { return by_set.count(set) ? by_set.at(set).front() : 0u; };
            if (i == 1 && exception.count(key) != 0) {
                ++exceptions_seen;
                EXPECT_EQ(std::make_pair(icon(1), icon(3)), exception.at(key));
                EXPECT_EQ(icon(2), icon(4));
                continue;
            }
            EXPECT_EQ(icon(1), icon(3));
            EXPECT_EQ(icon(2), icon(4));
        }
    }
    EXPECT_EQ(exceptions_seen, exception.size());
}

// The punching icons: one matrix of edge against hole pattern.
TEST(IconRules, PunchingFollowsOneMatrix) {
    enum Pattern { Two, Three, FourE, FourNE, NoHoles, Unknown };
    enum Edge { Left, Top, Right };
    const unsigned matrix[5][3] = {{570, 565, 564}, {566, 568, 567}, {579, 578, 576}, {575, 574, 577}, {428, 428, 428}};
    auto pattern_of_set = [](int set) {
        switch (set) {
            case 8: case 11: case 13: case 16: case 18: case 22: case 28: case 32: return Two;
            case 9: case 15: case 17: case 20: case 23: case 26: case 29: case 33: return Three;
            case 10: case 12: case 19: case 24: case 25: case 30: case 34: return FourE;
            case 14: case 31: case 35: return FourNE;
            case 21: case 27: return NoHoles;
            default: return Unknown;
        }
    };
    std::size_t checked = 0;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            if ((r.keyword != "*QXPunch" && r.keyword != "*QXPunchEdge") || r.icon == 116) continue;
            SCOPED_TRACE(std::string(t.name) + " row " + std::to_string(r.row) + " " + r.option);
            ++checked;
            const std::string& o = r.option;
            if (o == "None") {
                EXPECT_EQ(r.icon, 428u);
                continue;
            }
            if (o == "LongEdge" || o == "ShortEdge") {
                ASSERT_EQ(r.keyword, "*QXPunch");
                const bool longEdge = o == "LongEdge";
                if (r.set == 1 || r.set == 3) {
                    EXPECT_EQ(r.icon, longEdge ? matrix[Two][Left] : matrix[Two][Top]);
                } else if (r.set == 17) {
                    EXPECT_EQ(r.icon, longEdge ? matrix[Three][Left] : matrix[Three][Top]);
                } else {
                    EXPECT_EQ(r.set, 0);
                    EXPECT_EQ(r.icon, longEdge ? matrix[Two][Top] : matrix[Two][Left]);
                }
                continue;
            }
            const Edge edge = o.find("Left") != std::string::npos  ? Left
                              : o.find("Top") != std::string::npos ? Top
                                                                   : Right;
            EXPECT_TRUE(o.find("Right") != std::string::npos || edge != Right) << "names no edge";
            Pattern pattern = Unknown;
            if (o.rfind("4NE", 0) == 0) {
                pattern = FourNE;
            } else if (o.rfind("4E", 0) == 0) {
                pattern = FourE;
            } else if (o.rfind("3", 0) == 0) {
                pattern = Three;
            } else if (o.rfind("2", 0) == 0) {
                pattern = Two;
            } else if (r.conditional()) {
                pattern = pattern_of_set(r.set);
            } else {
                pattern = r.keyword == "*QXPunch" ? Two : Three;
            }
            if (o.rfind("n", 0) == 0) {
                EXPECT_TRUE(r.conditional());
            }
            ASSERT_NE(pattern, Unknown) << "set " << r.set;
            EXPECT_EQ(r.icon, matrix[pattern][edge]);
        }
    }
    EXPECT_EQ(checked, 83u + 54u);
}

// Icon 428, the empty tray, stands for no stapling, punching, folding or
// booklet, and for nothing else.
TEST(IconRules, EmptyIconRows) {
    const std::set<std::pair<std::string, std::string>> expect = {
        {"*QXStapler", "None"}, {"*QXStapler", "False"},    {"*QXStapler", "Off"},   {"*QXStapleSetup", "None"},
        {"*QXPunch", "None"},   {"*QXZFold", "None"},       {"*QXZFold", "ShiftStack"}, {"*QXFold", "False"},
        {"*QXFold", "None"},    {"*QXFold", "ShiftStack"},  {"*QXRIPBooklet", "False"}, {"*QXBklt", "False"},
        {"*QXCopierBooklet", "False"},
    };
    std::set<std::pair<std::string, std::string>> seen;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            const bool no_holes = r.keyword == "*QXPunchEdge" && (r.option == "None" || r.set == 21 || r.set == 27);
            EXPECT_EQ(r.icon == 428, no_holes || expect.count(r.key()) != 0) << t.name << " row " << r.row;
            if (r.icon == 428 && !no_holes) seen.insert(r.key());
        }
    }
    EXPECT_EQ(seen, expect);
}

// Face-down delivery swaps the icons of forward and reverse output.
TEST(IconRules, OutputOrderIcons) {
    struct Expect {
        const char* keyword;
        int set;
        std::map<std::string, unsigned> conditional;
    };
    const Expect expect[] = {
        {"*QXOutputOrder", 6, {{"Normal", 557}, {"Forward", 557}, {"Reverse", 558}}},
        {"*QXOutputFeed", 5, {{"Forward", 557}, {"Reverse", 558}}},
    };
    for (const Expect& e : expect) {
        std::map<std::string, unsigned> conditional, plain;
        for (const Table& t : tables()) {
            for (const Rule& r : t.rules) {
                if (r.keyword != e.keyword || r.icon == 116) continue;
                if (r.conditional()) {
                    EXPECT_EQ(r.set, e.set) << e.keyword;
                    EXPECT_TRUE(conditional.emplace(r.option, r.icon).second) << e.keyword << " " << r.option;
                } else {
                    EXPECT_TRUE(plain.emplace(r.option, r.icon).second) << e.keyword << " " << r.option;
                }
            }
        }
        EXPECT_EQ(conditional, e.conditional) << e.keyword;
        std::map<std::string, unsigned> swapped;
        for (const auto& [option, icon] : e.conditional) swapped[option] = icon == 557 ? 558 : 557;
        EXPECT_EQ(plain, swapped) << e.keyword;
    }
}

// Under reverse output order the sorting and stapling options show one icon,
// in their rows without conditions another.
TEST(IconRules, ReverseOrderIcons) {
    const std::map<std::string, std::pair<unsigned, unsigned>> icons = {  // reverse order, otherwise
        {"Staple", {551, 555}}, {"Sort", {553, 552}},    {"True", {553, 552}},         {"False1", {553, 552}},
        {"False", {553, 552}},  {"Collate", {559, 560}}, {"CrossCollate", {12195, 693}},
    };
    std::size_t reverse_rows = 0, plain_rows = 0;
    for (const Table& t : tables()) {
        std::set<std::pair<std::string, std::string>> reversed;
        for (const Rule& r : t.rules) {
            if (r.set != 7) continue;
            ++reverse_rows;
            reversed.insert(r.key());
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
    EXPECT_EQ(reverse_rows, 14u);
    EXPECT_EQ(plain_rows, 12u);
}

TEST(IconRules, CenteringIcons) {
    const std::string options[] = {"Middle", "Top", "Bottom", "Left", "Right"};
    std::map<std::pair<int, std::string>, unsigned> seen;
    for (const Table& t : tables()) {
        for (const Rule& r : t.rules) {
            if (r.keyword != "*QXCentering") continue;
            const auto at = std::find(std::begin(options), std::end(options), r.option) - std::begin(options);
            ASSERT_LT(at, 5) << r.option;
            EXPECT_TRUE(r.set == 36 || r.set == 0) << r.option;
            EXPECT_EQ(r.icon, (r.set == 36 ? 966u : 971u) + at) << r.option;
            EXPECT_TRUE(seen.emplace(std::make_pair(r.set, r.option), r.icon).second) << r.option;
        }
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(IconRules, IconIdentifiers) {
    std::set<unsigned> expect;
    const std::pair<unsigned, unsigned> ranges[] = {
        {116, 116},   {421, 428}, {458, 465},   {481, 481},   {489, 490},   {497, 498},   {502, 513},
        {515, 517},   {522, 523}, {526, 532},   {538, 538},   {543, 545},   {551, 553},   {555, 555},
        {557, 560},   {563, 572}, {574, 579},   {581, 582},   {587, 588},   {591, 597},   {599, 599},
        {623, 624},   {634, 643}, {650, 651},   {659, 674},   {693, 694},   {781, 781},   {791, 791},
        {814, 819},   {962, 975}, {986, 988},   {2061, 2062}, {2199, 2200}, {12195, 12195}, {12198, 12198},
    };
    for (const auto& [first, last] : ranges) {
        for (unsigned id = first; id <= last; ++id) expect.insert(id);
    }
    ASSERT_EQ(expect.size(), 149u);
    std::set<unsigned> per_table[2];
    for (int i = 0; i < 2; ++i) {
        for (const Rule& r : tables()[i].rules) per_table[i].insert(r.icon);
    }
    std::set<unsigned> all = per_table[0];
    all.insert(per_table[1].begin(), per_table[1].end());
    EXPECT_EQ(all, expect);
    EXPECT_EQ(per_table[1].size(), 34u);
    std::set<unsigned> only_new;
    std::set_difference(per_table[1].begin(), per_table[1].end(), per_table[0].begin(), per_table[0].end(),
                        std::inserter(only_new, only_new.end()));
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
    EXPECT_EQ(empty, std::vector<std::string>{"IconRuleTable 360 *QXImageShift"});
}

// The checks above catch most slips, but not every one: an icon exchanged for
// another that the tables use, an option mistyped in a row that no regularity
// governs, two neighbouring rows exchanged. So the rows as a whole are also
// reduced to one number: the 64-bit FNV-1a hash of the text that writes each
// row, in row order, as its keyword, option and icon and then each pair of its
// conditions as keyword=option, tab-separated, ending in a line feed.
//
// A deliberate change of the rules changes it: recompute it from the list of
// rules with the same recipe, and make sure the checks above still hold.
std::string rules_text(const Table& t) {
    std::string text;
    for (const Rule& r : t.rules) {
        text += r.keyword + '\t' + r.option + '\t' + std::to_string(r.icon);
        if (r.set > 0) {
            for (const FeatureCondition& c : kSets[r.set]) text += '\t' + ascii(c.keyword) + '=' + ascii(c.option);
        }
        text += '\n';
    }
    return text;
}

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325u;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3u;
    return h;
}

TEST(IconRules, RowsAsAWholeMatchTheirFingerprint) {
    const std::uint64_t expect[] = {0xcfc91725c0709398u, 0x4aae13548bae1d8cu};
    for (int i = 0; i < 2; ++i) {
        const std::string text = rules_text(tables()[i]);
        EXPECT_EQ(fnv1a(text), expect[i]) << tables()[i].name << ", " << text.size() << " characters";
    }
}

}  // namespace
