// The condition sets of the icon rules: short arrays of keyword/option pairs
// that an icon row may require of other features, each named by what it asks.
//
// A row names its set (see icon_row.h); its pair count is the set's extent, so
// the two can never disagree. Every row that carries a set, in either icon
// rule table, points to the same pairs, stored once in the order written.
#pragma once

#include <cstddef>

#include "feature_row.h"

namespace qx::icon_sets {

template <std::size_t K, std::size_t O>
constexpr FeatureCondition pair(const char16_t (&keyword)[K], const char16_t (&option)[O]) {
    return feature_condition(keyword, option);
}

// All sets live in one object, so the image lays them out in the order
// written here whatever they are called: inline arrays of their own would
// each get a section of their own, which the Windows linker orders by the
// mangled name. Each set starts on a 32-byte boundary, where the compiler
// places an array of this size standing alone. The extent of each member
// is its pair count; a pair left out would stay empty, which the unit tests
// of the rules catch.
struct ConditionSets {
    // Paper orientation.
    alignas(32) FeatureCondition portrait[1]                   {pair(u"*QX_PAPER_ORIENTATION", u"Portrait")};
    alignas(32) FeatureCondition landscape[1]                  {pair(u"*QX_PAPER_ORIENTATION", u"Landscape")};
    alignas(32) FeatureCondition rotatedPortrait[1]            {pair(u"*QX_PAPER_ORIENTATION", u"RotatedPortrait")};
    alignas(32) FeatureCondition rotatedLandscape[1]           {pair(u"*QX_PAPER_ORIENTATION", u"RotatedLandscape")};
    // Face-down delivery.
    alignas(32) FeatureCondition faceDown[2]                   {pair(u"*QXFaceDownPrint", u"True"), pair(u"*QXSpecialFaceDown", u"True")};
    alignas(32) FeatureCondition notFaceDown[2]                {pair(u"*QXFaceDownPrint", u"False"), pair(u"*QXSpecialFaceDown", u"False")};
    // Reverse output order.
    alignas(32) FeatureCondition reverseOrder[1]               {pair(u"*QXOutputOrder", u"Reverse")};
    // Punching: the hole options of the finishers, by the keywords each one uses.
    alignas(32) FeatureCondition punchOptionP2[1]              {pair(u"*QXPunchOption", u"P2")};
    alignas(32) FeatureCondition punchOptionP3TwoHoleFalse[2]  {pair(u"*QXPunchOption", u"P3"), pair(u"*QXPunchTwoHole", u"False")};
    alignas(32) FeatureCondition punchOptionP4E[1]             {pair(u"*QXPunchOption", u"P4E")};
    alignas(32) FeatureCondition punchOptionP3TwoHoleTrue[2]   {pair(u"*QXPunchOption", u"P3"), pair(u"*QXPunchTwoHole", u"True")};
    alignas(32) FeatureCondition punchOptionP4ETwoHoleFalse[2] {pair(u"*QXPunchOption", u"P4E"), pair(u"*QXPunchTwoHole", u"False")};
    alignas(32) FeatureCondition punchOptionP4ETwoHoleTrue[2]  {pair(u"*QXPunchOption", u"P4E"), pair(u"*QXPunchTwoHole", u"True")};
    alignas(32) FeatureCondition punchOptionP4NE[1]            {pair(u"*QXPunchOption", u"P4NE")};
    alignas(32) FeatureCondition punchOptionP23[1]             {pair(u"*QXPunchOption", u"P23")};
    alignas(32) FeatureCondition punchOptionP24[1]             {pair(u"*QXPunchOption", u"P24")};
    alignas(32) FeatureCondition punchHoleNumbersThree[1]      {pair(u"*QXPunchHoleNumbers", u"Three")};
    alignas(32) FeatureCondition punchHoleNumbersTwo[1]        {pair(u"*QXPunchHoleNumbers", u"Two")};
    alignas(32) FeatureCondition punchHoleNumbersType4h[1]     {pair(u"*QXPunchHoleNumbers", u"Type4h")};
    alignas(32) FeatureCondition punchHoleNumbersType3h[1]     {pair(u"*QXPunchHoleNumbers", u"Type3h")};
    alignas(32) FeatureCondition punchHoleNumNone[1]           {pair(u"*QXPunchHoleNum", u"None")};
    alignas(32) FeatureCondition punchHoleNumTwo[1]            {pair(u"*QXPunchHoleNum", u"Two")};
    alignas(32) FeatureCondition punchHoleNumThree[1]          {pair(u"*QXPunchHoleNum", u"Three")};
    alignas(32) FeatureCondition punchHoleNumFour[1]           {pair(u"*QXPunchHoleNum", u"Four")};
    alignas(32) FeatureCondition punchHoleNumType4h[1]         {pair(u"*QXPunchHoleNum", u"Type4h")};
    alignas(32) FeatureCondition punchHoleNumType3h[1]         {pair(u"*QXPunchHoleNum", u"Type3h")};
    alignas(32) FeatureCondition punchHoleTypeNone[1]          {pair(u"*QXPunchHoleType", u"None")};
    alignas(32) FeatureCondition punchHoleTypeR2[1]            {pair(u"*QXPunchHoleType", u"R2")};
    alignas(32) FeatureCondition punchHoleTypeR3[1]            {pair(u"*QXPunchHoleType", u"R3")};
    alignas(32) FeatureCondition punchHoleTypeR4[1]            {pair(u"*QXPunchHoleType", u"R4")};
    alignas(32) FeatureCondition punchHoleTypeR4mSwedish[1]    {pair(u"*QXPunchHoleType", u"R4mSwedish")};
    alignas(32) FeatureCondition punchHoleType2Even[1]         {pair(u"*QXPunchHoleType", u"2Even")};
    alignas(32) FeatureCondition punchHoleType3Even[1]         {pair(u"*QXPunchHoleType", u"3Even")};
    alignas(32) FeatureCondition punchHoleType4Even[1]         {pair(u"*QXPunchHoleType", u"4Even")};
    alignas(32) FeatureCondition punchHoleType4Grouped[1]      {pair(u"*QXPunchHoleType", u"4Grouped")};
    // Booklet making; two pages a sheet.
    alignas(32) FeatureCondition noRipBooklet[1]               {pair(u"*QXRIPBooklet", u"False")};
    alignas(32) FeatureCondition twoUpPortrait[2]              {pair(u"*QX_LAYOUT", u"2"), pair(u"*QX_PAPER_ORIENTATION", u"Portrait")};
    alignas(32) FeatureCondition twoUpOrientationPortrait[2]   {pair(u"*QX_LAYOUT", u"2"), pair(u"*QXOrientation", u"Portrait")};
};

inline constexpr ConditionSets kConditionSets{};

// The names the rows use.
inline constexpr auto& kPortrait                   = kConditionSets.portrait;
inline constexpr auto& kLandscape                  = kConditionSets.landscape;
inline constexpr auto& kRotatedPortrait            = kConditionSets.rotatedPortrait;
inline constexpr auto& kRotatedLandscape           = kConditionSets.rotatedLandscape;

inline constexpr auto& kFaceDown                   = kConditionSets.faceDown;
inline constexpr auto& kNotFaceDown                = kConditionSets.notFaceDown;

inline constexpr auto& kReverseOrder               = kConditionSets.reverseOrder;

inline constexpr auto& kPunchOptionP2              = kConditionSets.punchOptionP2;
inline constexpr auto& kPunchOptionP3TwoHoleFalse  = kConditionSets.punchOptionP3TwoHoleFalse;
inline constexpr auto& kPunchOptionP4E             = kConditionSets.punchOptionP4E;
inline constexpr auto& kPunchOptionP3TwoHoleTrue   = kConditionSets.punchOptionP3TwoHoleTrue;
inline constexpr auto& kPunchOptionP4ETwoHoleFalse = kConditionSets.punchOptionP4ETwoHoleFalse;
inline constexpr auto& kPunchOptionP4ETwoHoleTrue  = kConditionSets.punchOptionP4ETwoHoleTrue;
inline constexpr auto& kPunchOptionP4NE            = kConditionSets.punchOptionP4NE;
inline constexpr auto& kPunchOptionP23             = kConditionSets.punchOptionP23;
inline constexpr auto& kPunchOptionP24             = kConditionSets.punchOptionP24;
inline constexpr auto& kPunchHoleNumbersThree      = kConditionSets.punchHoleNumbersThree;
inline constexpr auto& kPunchHoleNumbersTwo        = kConditionSets.punchHoleNumbersTwo;
inline constexpr auto& kPunchHoleNumbersType4h     = kConditionSets.punchHoleNumbersType4h;
inline constexpr auto& kPunchHoleNumbersType3h     = kConditionSets.punchHoleNumbersType3h;
inline constexpr auto& kPunchHoleNumNone           = kConditionSets.punchHoleNumNone;
inline constexpr auto& kPunchHoleNumTwo            = kConditionSets.punchHoleNumTwo;
inline constexpr auto& kPunchHoleNumThree          = kConditionSets.punchHoleNumThree;
inline constexpr auto& kPunchHoleNumFour           = kConditionSets.punchHoleNumFour;
inline constexpr auto& kPunchHoleNumType4h         = kConditionSets.punchHoleNumType4h;
inline constexpr auto& kPunchHoleNumType3h         = kConditionSets.punchHoleNumType3h;
inline constexpr auto& kPunchHoleTypeNone          = kConditionSets.punchHoleTypeNone;
inline constexpr auto& kPunchHoleTypeR2            = kConditionSets.punchHoleTypeR2;
inline constexpr auto& kPunchHoleTypeR3            = kConditionSets.punchHoleTypeR3;
inline constexpr auto& kPunchHoleTypeR4            = kConditionSets.punchHoleTypeR4;
inline constexpr auto& kPunchHoleTypeR4mSwedish    = kConditionSets.punchHoleTypeR4mSwedish;
inline constexpr auto& kPunchHoleType2Even         = kConditionSets.punchHoleType2Even;
inline constexpr auto& kPunchHoleType3Even         = kConditionSets.punchHoleType3Even;
inline constexpr auto& kPunchHoleType4Even         = kConditionSets.punchHoleType4Even;
inline constexpr auto& kPunchHoleType4Grouped      = kConditionSets.punchHoleType4Grouped;

inline constexpr auto& kNoRipBooklet               = kConditionSets.noRipBooklet;
inline constexpr auto& kTwoUpPortrait              = kConditionSets.twoUpPortrait;
inline constexpr auto& kTwoUpOrientationPortrait   = kConditionSets.twoUpOrientationPortrait;

}  // namespace qx::icon_sets
