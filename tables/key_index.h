// An index beside a table of rows: from a keyword to the first row that holds
// it, and from each row to the next row of the same keyword.
//
// The index is computed at compile time from the table's own rows, so it
// cannot disagree with them, and it changes no answer: a lookup through it
// visits exactly the rows of the requested keyword, in row order, which are
// the only rows a linear scan could match. Rows of other keywords are never
// read. Nothing is built at start-up and the tables stay as they are.
//
// Layout: an open-addressing hash table of 2^k slots, each holding a tag (a
// byte of the keyword's hash) and the keyword's first row; probing is linear
// from the slot that the hash's top bits name. A table whose lookups
// need every row of a keyword also has the chain from row to next row. A caller's key is read
// up to its terminator but never further, and never beyond 65 code units:
// a longer string can equal no stored key.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "feature_entry.h"
#include "key_rule.h"

namespace qx {

inline constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

// Hashes `key` into `hash`; false for a null key and for one that has no
// terminator within kStringField units.
constexpr bool hash_key(const char16_t* key, std::uint32_t& hash) noexcept {
    if (key == nullptr) {
        return false;
    }
    std::uint32_t h = 0;
    for (std::size_t i = 0; i < kStringField; ++i) {
        const char16_t unit = key[i];
        if (unit == u'\0') {
            hash = (h ^ static_cast<std::uint32_t>(i)) * 0x9e3779b1u;
            return true;
        }
        h = ((h << 5) | (h >> 27)) ^ unit;
    }
    return false;
}

// What the lookups read: the slots and the row chain, of any table's size.
struct KeyIndexView {
    std::span<const std::uint8_t> slot_tag;
    std::span<const std::uint16_t> slot_row;  // first row + 1; 0 marks an empty slot
    std::span<const std::uint16_t> next_row;  // next row of the same keyword + 1; 0: none
};

// ChainRows is the table's row count when the chain is kept, 0 when not.
template <std::size_t Slots, std::size_t ChainRows>
struct KeyIndex {
    static_assert(std::has_single_bit(Slots) && Slots >= 2 && Slots <= (std::size_t{1} << 16),
                  "the slot count is a power of two of at most 16 bits");

    std::array<std::uint8_t, Slots> slot_tag{};
    std::array<std::uint16_t, Slots> slot_row{};
    std::array<std::uint16_t, ChainRows> next_row{};

    constexpr KeyIndexView view() const noexcept { return {slot_tag, slot_row, next_row}; }
};

namespace key_index_detail {

// The hash's top bits, which its final multiplication mixes best, choose the
// slot; the byte below them is the tag that spares most string comparisons.
constexpr std::size_t slot_of(std::uint32_t hash, std::size_t slots) noexcept {
    return static_cast<std::size_t>(hash >> (32 - std::countr_zero(slots)));
}

constexpr std::uint8_t tag_of(std::uint32_t hash) noexcept {
    return static_cast<std::uint8_t>(hash >> 16);
}

// Reached only while a table is being indexed at compile time, where calling
// a function that is not constexpr stops the build with this name.
void stored_keyword_has_no_terminator_within_65_units();
void index_has_too_few_free_slots();
void index_chain_is_not_the_size_of_the_table();
void table_has_more_rows_than_16_bits_number();

}  // namespace key_index_detail

// The index of `rows`, with Slots slots; a quarter of them at least stay
// free, which keeps probes short.
template <std::size_t Slots, std::size_t ChainRows>
constexpr KeyIndex<Slots, ChainRows> make_key_index(std::span<const FeatureEntry> rows) {
    KeyIndex<Slots, ChainRows> index{};
    if (ChainRows != 0 && ChainRows != rows.size()) {
        key_index_detail::index_chain_is_not_the_size_of_the_table();
    }
    if (rows.size() >= 0xffff) {
        key_index_detail::table_has_more_rows_than_16_bits_number();
    }
    std::array<std::size_t, Slots> last_row{};  // last row seen of the slot's keyword
    std::size_t used = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::uint32_t hash = 0;
        if (!hash_key(rows[row].keyword, hash)) {
            key_index_detail::stored_keyword_has_no_terminator_within_65_units();
        }
        for (std::size_t s = key_index_detail::slot_of(hash, Slots);; s = (s + 1) & (Slots - 1)) {
            if (index.slot_row[s] == 0) {
                if (4 * ++used > 3 * Slots) {
                    key_index_detail::index_has_too_few_free_slots();
                }
                index.slot_tag[s] = key_index_detail::tag_of(hash);
                index.slot_row[s] = static_cast<std::uint16_t>(row + 1);
                last_row[s] = row;
                break;
            }
            if (index.slot_tag[s] == key_index_detail::tag_of(hash) &&
                keys_equal(rows[index.slot_row[s] - 1u].keyword, rows[row].keyword)) {
                if constexpr (ChainRows != 0) {
                    index.next_row[last_row[s]] = static_cast<std::uint16_t>(row + 1);
                }
                last_row[s] = row;
                break;
            }
        }
    }
    return index;
}

// The first row of `rows` whose keyword equals `key`, or kNoRow.
constexpr std::size_t first_row_of(KeyIndexView index, std::span<const FeatureEntry> rows,
                                   const char16_t* key) noexcept {
    std::uint32_t hash = 0;
    if (!hash_key(key, hash)) {
        return kNoRow;
    }
    const std::size_t slots = index.slot_row.size();
    const std::uint8_t tag = key_index_detail::tag_of(hash);
    for (std::size_t s = key_index_detail::slot_of(hash, slots); index.slot_row[s] != 0;
         s = (s + 1) & (slots - 1)) {
        if (index.slot_tag[s] == tag) {
            const std::size_t row = index.slot_row[s] - 1u;
            if (keys_equal(rows[row].keyword, key)) {
                return row;
            }
        }
    }
    return kNoRow;
}

// The row after `row` that has the same keyword, or kNoRow; only for an
// index that keeps the chain.
constexpr std::size_t next_row_of(KeyIndexView index, std::size_t row) noexcept {
    const std::size_t next = index.next_row[row];
    return next == 0 ? kNoRow : next - 1;
}

}  // namespace qx
