// GetIconResourceTable of the real DLL, and the rows behind the address it
// hands out, read byte by byte at the offsets a host relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "../cases/icon_cases.h"
#include "../cases/icon_rule_rows.h"
#include "icon_tables.h"
#include "loaded_library.h"
#include "pe_image.h"
#include "test_text.h"

namespace {

using qx::cases::IconTable;
using qx::test::resolve;
using qx::test::shown;

// A row is two strings of 65 UTF-16 units (130 bytes each), two 16-bit numbers at 260 and 262, a
// pointer at 264 and two 32-bit numbers at 272 and 276, which makes 280. A condition pair is two
// such strings, 260 bytes. The sizes are written out, not taken from the structs, so that the
// reads do not follow a changed declaration; RowLayout ties the two together.
constexpr std::size_t kRowSize = 280;
constexpr std::size_t kPairSize = 260;
constexpr std::size_t kField = 65;

// Copying the bytes avoids any demand on the alignment of `at` and any aliasing of the DLL's
// structs.
template <typename T>
T load(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// A string field of 65 code units: its text up to the terminator, and whether
// the field holds a terminator with nothing but zeros after it.
struct Field {
    std::u16string text;
    bool well_formed;
};

// For "*QXSort" the text is units 0 to 6, and units 7 to 64 must all be zero. A field with no zero
// in its 65 units returns all of them as text with well_formed false, and nothing past the field
// is read.
Field field(const unsigned char* at) {
    Field f{{}, false};
    std::size_t i = 0;
    for (; i < kField; ++i) {
        const char16_t unit = load<char16_t>(at + 2 * i);
        if (unit == u'\0') break;
        f.text += unit;
    }
    if (i == kField) return f;
    f.well_formed = true;
    // Starts at the terminator itself. One unit other than zero makes the result false for good.
    for (; i < kField; ++i) f.well_formed = f.well_formed && load<char16_t>(at + 2 * i) == u'\0';
    return f;
}

struct Pair {
    std::u16string keyword, option;
    // Orders by keyword, then by option. ConditionSetsAreShared needs this order, since it uses
    // lists of pairs as map keys.
    bool operator<(const Pair& o) const { return keyword != o.keyword ? keyword < o.keyword : option < o.option; }
    bool operator==(const Pair&) const = default;
};

// GoogleTest finds this function through the argument's type and uses it to show a pair in failure
// messages as keyword=option.
void PrintTo(const Pair& p, std::ostream* os) {
    *os << testing::PrintToString(p.keyword) << "=" << testing::PrintToString(p.option);
}

// Row n of a table, read the way a host reads it.
struct Row {
    // Declared first because members are initialised in the order of declaration and all the
    // others are read through it.
    const unsigned char* at;
    Field keyword, option;
    std::uint16_t icon, placement;
    // Points to `value` consecutive pairs, and is null when `value` is 0.
    const unsigned char* conditions;
    std::uint32_t value, padding;

    // Row n starts 280 * n bytes into the table, so row 2 starts at byte 560. Nothing checks n
    // here; the caller must keep it below the table's count.
    Row(const FeatureEntry* table, std::size_t n)
        : at(reinterpret_cast<const unsigned char*>(table) + kRowSize * n),
          keyword(field(at)),
          option(field(at + 130)),
          icon(load<std::uint16_t>(at + 260)),
          placement(load<std::uint16_t>(at + 262)),
          conditions(load<const unsigned char*>(at + 264)),
          value(load<std::uint32_t>(at + 272)),
          padding(load<std::uint32_t>(at + 276)) {}

    // Pair 1 starts at byte 260 of the array and its option at byte 390. The caller must keep k
    // below `value`, which also rules out rows whose pointer is null.
    Pair pair(std::size_t k) const {
        const unsigned char* p = conditions + kPairSize * k;
        return {field(p).text, field(p + 130).text};
    }
};

struct Choice {
    std::int32_t result;
    const FeatureEntry* table;
    std::uint16_t count;
    std::uint16_t beside_count;  // the unit after the count, which must stay untouched
};

struct IconTables {
    QX_PFN_GetIconResourceTable get = resolve<QX_PFN_GetIconResourceTable>("GetIconResourceTable");

    // The outputs start with marker values, so an export that leaves one unwritten is noticed. The
    // count is the first of two adjacent units: a 32-bit store would also overwrite the second,
    // which is returned as beside_count.
    Choice choose(const char16_t* keyword, intptr_t first = 0, intptr_t second = 0) const {
        const FeatureEntry* table = reinterpret_cast<const FeatureEntry*>(std::uintptr_t{0xDEADBEEF});
        std::uint16_t count[2] = {0xBEEF, 0xBEEF};
        const std::int32_t result = get(first, second, &table, &count[0], qx::as_wide(keyword));
        return {result, table, count[0], count[1]};
    }
    // Both helpers ask the DLL again on each call and pass on only the address, so callers take
    // the row count from choose() or from the core's constants.
    const FeatureEntry* rules() const { return choose(u"*QXOutputOrder").table; }
    const FeatureEntry* new_rules() const { return choose(u"*QXPunchEdge").table; }
};

TEST(DllIconTables, ResolvesByNameAndOrdinal13) {
    const IconTables icons;
    ASSERT_NE(icons.get, nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(qx::test::library(), MAKEINTRESOURCEA(13))),
              reinterpret_cast<void*>(icons.get));
}

TEST(DllIconTables, ChoosesTheTableForAnyLeadingArguments) {
    const IconTables icons;
    ASSERT_NE(icons.get, nullptr);
    // These two answers, taken with zeros as leading arguments, are what the cases below are
    // compared with.
    const Choice rules = icons.choose(u"*QXOutputOrder");
    const Choice new_rules = icons.choose(u"*QXPunchEdge");
    ASSERT_EQ(rules.count, qx::kIconRuleRows);
    ASSERT_EQ(new_rules.count, qx::kNewIconRuleRows);
    EXPECT_EQ(Row(rules.table, 0).keyword.text, u"*QXOutputOrder");
    EXPECT_EQ(Row(new_rules.table, 0).keyword.text, u"*QXPunchEdge");

    // Zeros, negative values, both extremes, and a real address beside a small number. Every
    // keyword case is run with each pair, so a choice that depended on either argument would show.
    const intptr_t leading[][2] = {{0, 0},
                                   {-1, -1},
                                   {INTPTR_MAX, INTPTR_MIN},
                                   {reinterpret_cast<intptr_t>(&icons), 0x0804}};
    for (const auto& args : leading) {
        for (const auto& c : qx::cases::kIconChoiceCases) {
            SCOPED_TRACE(testing::Message() << shown(c.keyword) << " with " << args[0] << ", " << args[1]);
            const Choice got = icons.choose(c.keyword, args[0], args[1]);
            const Choice& want = c.table == IconTable::IconRules ? rules : new_rules;
            EXPECT_EQ(got.result, 0);
            EXPECT_EQ(got.table, want.table);
            EXPECT_EQ(got.count, want.count);
            EXPECT_EQ(got.beside_count, 0xBEEF) << "more than 16 bits written";
        }
    }
}

TEST(DllIconTables, RowLayout) {
    // Checked at compile time: the structs have the sizes that the byte reads assume.
    static_assert(sizeof(FeatureEntry) == kRowSize && sizeof(FeatureCondition) == kPairSize);
    const IconTables icons;
    ASSERT_NE(icons.get, nullptr);
    for (const char16_t* keyword : {u"*QXOutputOrder", u"*QXPunchEdge"}) {
        const Choice c = icons.choose(keyword);
        SCOPED_TRACE(shown(keyword));
        // The pointer at byte 264 (33 * 8) needs 8-byte alignment. As 280 is 35 * 8, an aligned
        // first row makes every later row aligned too.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c.table) % 8, 0u);
        for (std::size_t n = 0; n < c.count; ++n) {
            SCOPED_TRACE(testing::Message() << "row " << n);
            const Row row(c.table, n);
            // The struct a C host declares sees the same bytes.
            EXPECT_EQ(static_cast<const void*>(&c.table[n]), static_cast<const void*>(row.at));
            EXPECT_EQ(c.table[n].resourceId, row.icon);
            EXPECT_EQ(static_cast<const void*>(c.table[n].conditions), static_cast<const void*>(row.conditions));
            EXPECT_EQ(c.table[n].value, row.value);

            EXPECT_TRUE(row.keyword.well_formed);
            EXPECT_TRUE(row.option.well_formed);
            // substr(0, 1) of an empty keyword is an empty string, so such a row fails the
            // comparison and does not throw.
            EXPECT_EQ(row.keyword.text.substr(0, 1), u"*");
            EXPECT_EQ(row.placement, 2);
            EXPECT_EQ(row.padding, 0u);
            EXPECT_NE(row.icon, 0);
            // With at most two pairs allowed, a larger number here points to a misread or damaged
            // row.
            EXPECT_LE(row.value, 2u);
            EXPECT_EQ(row.conditions == nullptr, row.value == 0);
            // The expectations above do not stop the test, so the null check is repeated here to
            // keep a bad row from being dereferenced.
            for (std::uint32_t k = 0; k < row.value && row.conditions != nullptr; ++k) {
                const unsigned char* p = row.conditions + kPairSize * k;
                EXPECT_TRUE(field(p).well_formed);
                EXPECT_TRUE(field(p + 130).well_formed);
                EXPECT_EQ(field(p).text.substr(0, 1), u"*");
                EXPECT_FALSE(field(p + 130).text.empty());
            }
        }
    }
}

TEST(DllIconTables, FirstAndLastRows) {
    const IconTables icons;
    ASSERT_NE(icons.get, nullptr);
    struct Expect {
        const FeatureEntry* table;
        std::size_t n;
        const char16_t* keyword;
        const char16_t* option;
        std::uint16_t icon;
        std::vector<Pair> pairs;
    };
    // Each entry gives the table, row number, keyword, option, icon number and condition pairs in
    // stored order. Row 360 stands for an empty option, and empty braces mean a row without
    // conditions.
    const Expect expect[] = {
        {icons.rules(), 0, u"*QXOutputOrder", u"Normal", 557,
         {{u"*QXFaceDownPrint", u"False"}, {u"*QXSpecialFaceDown", u"False"}}},
        {icons.rules(), 360, u"*QXImageShift", u"", 505, {}},
        {icons.rules(), 471, u"*QXCentering", u"Right", 975, {}},
        {icons.new_rules(), 0, u"*QXPunchEdge", u"Left", 575, {{u"*QXPunchHoleType", u"R4mSwedish"}}},
        {icons.new_rules(), 91, u"*QXMediaCoatType", u"Glossy", 502, {}},
    };
    for (const Expect& e : expect) {
        SCOPED_TRACE(testing::Message() << "row " << e.n << " " << shown(e.keyword));
        const Row row(e.table, e.n);
        EXPECT_EQ(row.keyword.text, e.keyword);
        EXPECT_EQ(row.option.text, e.option);
        EXPECT_TRUE(row.option.well_formed);
        EXPECT_EQ(row.icon, e.icon);
        // An ASSERT, so that a wrong pair count ends the test before the loop below uses it to
        // read memory.
        ASSERT_EQ(row.value, e.pairs.size());
        std::vector<Pair> pairs;
        for (std::size_t k = 0; k < row.value; ++k) pairs.push_back(row.pair(k));
        EXPECT_EQ(pairs, e.pairs);
    }
    // Row 360's option is the terminator alone, zeros after it.
    const Row shift(icons.rules(), 360);
    // Reads the units directly, without field(), so this one row also checks the conclusion that
    // field() draws.
    for (std::size_t i = 0; i < kField; ++i) EXPECT_EQ(load<char16_t>(shift.at + 130 + 2 * i), u'\0');
}

// Every row that the DLL hands out against the list of the rows that the
// unit tests hold the core's tables to (RowLayout checks the fixed fields).
TEST(DllIconTables, RowsMatchTheListOfRows) {
    const IconTables icons;
    ASSERT_NE(icons.get, nullptr);
    struct Listed {
        const char16_t* keyword;
        std::span<const qx::cases::IconRuleRow> expect;
    };
    const Listed both[] = {{u"*QXOutputOrder", qx::cases::kIconRuleTableRows},
                           {u"*QXPunchEdge", qx::cases::kNewIconRuleTableRows}};
    constexpr int kShownRows = 10;  // an inserted row would make every later one differ
    for (const Listed& t : both) {
        const Choice c = icons.choose(t.keyword);
        SCOPED_TRACE(shown(t.keyword));
        // A differing count is reported but does not end the test, since the rows that both sides
        // have can still show where they part.
        EXPECT_EQ(c.count, t.expect.size());
        int differing = 0;
        // Stops at the end of the shorter list, or once ten rows have differed.
        for (std::size_t n = 0; n < std::min<std::size_t>(c.count, t.expect.size()) && differing < kShownRows; ++n) {
            const qx::cases::IconRuleRow& e = t.expect[n];
            SCOPED_TRACE(testing::Message() << "row " << n << " " << shown(e.keyword) << " " << shown(e.option));
            const Row row(c.table, n);
            std::vector<Pair> want, got;
            for (const auto& pair : e.pairs) {
                // A listed row marks an unused pair slot with a null keyword. Skipping those
                // leaves as many entries in `want` as the row has conditions.
                if (pair.keyword != nullptr) want.push_back({pair.keyword, pair.option});
            }
            // The count comes from the DLL and may be the very thing that is wrong, so reading is
            // also capped at two pairs and skipped for a null pointer.
            for (std::size_t k = 0; k < row.value && k < 2 && row.conditions != nullptr; ++k) got.push_back(row.pair(k));
            EXPECT_EQ(row.keyword.text, e.keyword);
            EXPECT_EQ(row.option.text, e.option);
            EXPECT_EQ(row.icon, e.icon);
            EXPECT_EQ(row.value, want.size());
            EXPECT_EQ(got, want);
            // The EXPECT macros return nothing to count, so the comparisons are repeated here. A
            // row adds one to the total, however many of its fields differ.
            if (row.keyword.text != e.keyword || row.option.text != e.option || row.icon != e.icon ||
                row.value != want.size() || got != want) {
                ++differing;
            }
        }
    }
}

// Rows with the same pairs point to one array, in either table; rows with
// other pairs point elsewhere.
TEST(DllIconTables, ConditionSetsAreShared) {
    const IconTables icons;
    ASSERT_NE(icons.get, nullptr);
    // Maps each list of pairs to the addresses where it was found. The order of the pairs is part
    // of the key.
    std::map<std::vector<Pair>, std::set<const unsigned char*>> addresses;
    std::size_t across_tables = 0;
    std::map<const unsigned char*, int> tables_of;
    for (const auto& [table, count] : {std::pair{icons.rules(), qx::kIconRuleRows},
                                       std::pair{icons.new_rules(), qx::kNewIconRuleRows}}) {
        // Bit 1 stands for the first table and bit 2 for the second, so an address used by both
        // ends with 1 | 2 = 3.
        const int bit = table == icons.rules() ? 1 : 2;
        for (std::size_t n = 0; n < count; ++n) {
            const Row row(table, n);
            // Rows without conditions would otherwise be gathered under an empty list, and the
            // trace message below reads pairs[0].
            if (row.value == 0) continue;
            std::vector<Pair> pairs;
            for (std::size_t k = 0; k < row.value; ++k) pairs.push_back(row.pair(k));
            addresses[pairs].insert(row.conditions);
            tables_of[row.conditions] |= bit;
        }
    }
    EXPECT_EQ(addresses.size(), 38u);
    std::set<const unsigned char*> all;
    for (const auto& [pairs, at] : addresses) {
        SCOPED_TRACE(testing::Message() << std::string(pairs[0].keyword.begin(), pairs[0].keyword.end()) << " "
                                        << std::string(pairs[0].option.begin(), pairs[0].option.end()));
        EXPECT_EQ(at.size(), 1u) << "one set of pairs stored more than once";
        all.insert(at.begin(), at.end());
    }
    // The check in the loop rules out one list at two addresses; this one rules out two lists at
    // one address. If a one-pair row pointed to the start of a two-pair array, there would be two
    // lists but a single address, and `all` would be the smaller.
    EXPECT_EQ(all.size(), addresses.size());
    // The comparison adds 1 for each address that both tables use.
    for (const auto& [at, bits] : tables_of) across_tables += bits == 3;
    EXPECT_EQ(across_tables, 9u);  // the orientation sets, reverse order and four of hole numbers

    // "*QXDuplex" (IconRuleTable row 51) and "*Duplex" (NewIconRuleTable row 68)
    // both carry portrait orientation.
    EXPECT_EQ(Row(icons.rules(), 51).conditions, Row(icons.new_rules(), 68).conditions);
}

// Each table fills a read-only data section of the image by itself; the
// condition sets lie with the other constant data.
TEST(DllIconTables, SectionsOfTheLoadedImage) {
    const IconTables icons;
    ASSERT_NE(icons.get, nullptr);
    const HMODULE module = qx::test::library();
    // A module handle is the address at which the image is mapped, so it serves as the base for
    // section offsets.
    const auto base = reinterpret_cast<std::uintptr_t>(module);
    struct Expect {
        const char* name;
        const FeatureEntry* table;
        std::size_t size;
    };
    // The rows of 280 bytes, nothing else.
    const Expect expect[] = {{"QxIco", icons.rules(), qx::kIconRuleRows * kRowSize},
                             {"QxIcoNew", icons.new_rules(), qx::kNewIconRuleRows * kRowSize}};
    for (const Expect& e : expect) {
        SCOPED_TRACE(e.name);
        const IMAGE_SECTION_HEADER* found = nullptr;
        std::size_t named = 0;
        // Held in a named variable because `found` points to one of its elements and is used after
        // the loop.
        const auto all = qx::test::sections(module);
        for (const IMAGE_SECTION_HEADER& s : all) {
            if (qx::test::section_name(s) == e.name) {
                found = &s;
                ++named;
            }
        }
        // Exactly one section must bear the name. Ending the test otherwise also keeps `found`
        // from being used while null.
        ASSERT_EQ(named, 1u);
        // VirtualSize is compared with the exact byte size of the rows, so anything else placed in
        // the section would make it larger.
        EXPECT_EQ(found->Misc.VirtualSize, e.size);
        // With the size check, this means the table starts at the section's first byte and ends at
        // its last.
        EXPECT_EQ(base + found->VirtualAddress, reinterpret_cast<std::uintptr_t>(e.table));
        const DWORD flags = found->Characteristics;
        EXPECT_TRUE(flags & IMAGE_SCN_MEM_READ);
        EXPECT_TRUE(flags & IMAGE_SCN_CNT_INITIALIZED_DATA);
        EXPECT_FALSE(flags & IMAGE_SCN_MEM_WRITE);
        EXPECT_FALSE(flags & IMAGE_SCN_MEM_EXECUTE);
        EXPECT_FALSE(flags & IMAGE_SCN_CNT_CODE);
    }
    for (const FeatureEntry* table : {icons.rules(), icons.new_rules()}) {
        const std::size_t count = table == icons.rules() ? qx::kIconRuleRows : qx::kNewIconRuleRows;
        for (std::size_t n = 0; n < count; ++n) {
            const Row row(table, n);
            if (row.conditions == nullptr) continue;
            // Sections are described by offsets from the image's base, so the base is subtracted
            // from the pointer before the lookup.
            const auto rva = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(row.conditions) - base);
            const IMAGE_SECTION_HEADER* s = qx::test::section_of(module, rva);
            ASSERT_NE(s, nullptr) << "row " << n << " points outside the image";
            // The condition arrays must lie outside the two table sections, whose sizes leave room
            // for the rows alone.
            EXPECT_EQ(qx::test::section_name(*s), ".rdata") << "row " << n;
        }
    }
}

}  // namespace
