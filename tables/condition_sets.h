// The condition sets of the icon rules: short arrays of keyword/option pairs
// that an icon row may require of other features.
//
// Each set is one inline array, so the program holds it once and every row
// that carries it, in either icon rule table, points to the same pairs. A row
// names its set (see icon_row.h); its pair count is the set's extent, so the
// two can never disagree. A set's pairs are stored in the order written.
#pragma once

#include <cstddef>

#include "feature_row.h"

namespace qx::icon_sets {

template <std::size_t K, std::size_t O>
constexpr FeatureCondition pair(const char16_t (&keyword)[K], const char16_t (&option)[O]) {
    return feature_condition(keyword, option);
}

// Paper orientation.
inline constexpr FeatureCondition Set1[]  = {pair(u"*QX_PAPER_ORIENTATION", u"Portrait")};
inline constexpr FeatureCondition Set2[]  = {pair(u"*QX_PAPER_ORIENTATION", u"Landscape")};
inline constexpr FeatureCondition Set3[]  = {pair(u"*QX_PAPER_ORIENTATION", u"RotatedPortrait")};
inline constexpr FeatureCondition Set4[]  = {pair(u"*QX_PAPER_ORIENTATION", u"RotatedLandscape")};

// Face-down delivery.
inline constexpr FeatureCondition Set5[]  = {pair(u"*QXFaceDownPrint", u"True"), pair(u"*QXSpecialFaceDown", u"True")};
inline constexpr FeatureCondition Set6[]  = {pair(u"*QXFaceDownPrint", u"False"), pair(u"*QXSpecialFaceDown", u"False")};

// Reverse output order.
inline constexpr FeatureCondition Set7[]  = {pair(u"*QXOutputOrder", u"Reverse")};

// Punching: the hole options of the finishers, by the keywords each one uses.
inline constexpr FeatureCondition Set8[]  = {pair(u"*QXPunchOption", u"P2")};
inline constexpr FeatureCondition Set9[]  = {pair(u"*QXPunchOption", u"P3"), pair(u"*QXPunchTwoHole", u"False")};
inline constexpr FeatureCondition Set10[] = {pair(u"*QXPunchOption", u"P4E")};
inline constexpr FeatureCondition Set11[] = {pair(u"*QXPunchOption", u"P3"), pair(u"*QXPunchTwoHole", u"True")};
inline constexpr FeatureCondition Set12[] = {pair(u"*QXPunchOption", u"P4E"), pair(u"*QXPunchTwoHole", u"False")};
inline constexpr FeatureCondition Set13[] = {pair(u"*QXPunchOption", u"P4E"), pair(u"*QXPunchTwoHole", u"True")};
inline constexpr FeatureCondition Set14[] = {pair(u"*QXPunchOption", u"P4NE")};
inline constexpr FeatureCondition Set15[] = {pair(u"*QXPunchOption", u"P23")};
inline constexpr FeatureCondition Set16[] = {pair(u"*QXPunchOption", u"P24")};
inline constexpr FeatureCondition Set17[] = {pair(u"*QXPunchHoleNumbers", u"Three")};
inline constexpr FeatureCondition Set18[] = {pair(u"*QXPunchHoleNumbers", u"Two")};
inline constexpr FeatureCondition Set19[] = {pair(u"*QXPunchHoleNumbers", u"Type4h")};
inline constexpr FeatureCondition Set20[] = {pair(u"*QXPunchHoleNumbers", u"Type3h")};
inline constexpr FeatureCondition Set21[] = {pair(u"*QXPunchHoleNum", u"None")};
inline constexpr FeatureCondition Set22[] = {pair(u"*QXPunchHoleNum", u"Two")};
inline constexpr FeatureCondition Set23[] = {pair(u"*QXPunchHoleNum", u"Three")};
inline constexpr FeatureCondition Set24[] = {pair(u"*QXPunchHoleNum", u"Four")};
inline constexpr FeatureCondition Set25[] = {pair(u"*QXPunchHoleNum", u"Type4h")};
inline constexpr FeatureCondition Set26[] = {pair(u"*QXPunchHoleNum", u"Type3h")};
inline constexpr FeatureCondition Set27[] = {pair(u"*QXPunchHoleType", u"None")};
inline constexpr FeatureCondition Set28[] = {pair(u"*QXPunchHoleType", u"R2")};
inline constexpr FeatureCondition Set29[] = {pair(u"*QXPunchHoleType", u"R3")};
inline constexpr FeatureCondition Set30[] = {pair(u"*QXPunchHoleType", u"R4")};
inline constexpr FeatureCondition Set31[] = {pair(u"*QXPunchHoleType", u"R4mSwedish")};
inline constexpr FeatureCondition Set32[] = {pair(u"*QXPunchHoleType", u"2Even")};
inline constexpr FeatureCondition Set33[] = {pair(u"*QXPunchHoleType", u"3Even")};
inline constexpr FeatureCondition Set34[] = {pair(u"*QXPunchHoleType", u"4Even")};
inline constexpr FeatureCondition Set35[] = {pair(u"*QXPunchHoleType", u"4Grouped")};

// Booklet making; two pages a sheet.
inline constexpr FeatureCondition Set36[] = {pair(u"*QXRIPBooklet", u"False")};
inline constexpr FeatureCondition Set37[] = {pair(u"*QX_LAYOUT", u"2"), pair(u"*QX_PAPER_ORIENTATION", u"Portrait")};
inline constexpr FeatureCondition Set38[] = {pair(u"*QX_LAYOUT", u"2"), pair(u"*QXOrientation", u"Portrait")};

}  // namespace qx::icon_sets
