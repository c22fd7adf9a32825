// Keywords passed to the icon table choice and the table each one gets,
// shared by the unit tests of the core and the tests of the real DLL.
#pragma once

namespace qx::cases {

enum class IconTable { IconRules, NewIconRules };

struct IconChoiceCase {
    const char16_t* keyword;
    IconTable table;
};

inline constexpr IconChoiceCase kIconChoiceCases[] = {
    // The keywords of the first and the last rows of IconRuleTable, and one
    // whose only row has an empty option.
    {u"*QXOutputOrder", IconTable::IconRules},
    {u"*QXCentering", IconTable::IconRules},
    {u"*QXImageShift", IconTable::IconRules},
    // Every keyword of NewIconRuleTable.
    {u"*QXPunchEdge", IconTable::NewIconRules},
    {u"*QXSort", IconTable::NewIconRules},
    {u"*Duplex", IconTable::NewIconRules},
    {u"*QXPowerForm", IconTable::NewIconRules},
    {u"*QXTonerSave", IconTable::NewIconRules},
    {u"*QXMediaCoatType", IconTable::NewIconRules},
    // Near neighbours across the two tables: one letter's case, a prefix.
    {u"*QXPowerform", IconTable::IconRules},
    {u"*QXDuplex", IconTable::IconRules},
    {u"*QXPunch", IconTable::IconRules},
    {u"*QXStaple", IconTable::IconRules},
    {u"*QXStapler", IconTable::IconRules},
    {u"*QXSorter", IconTable::IconRules},
    // Condition keywords: three are row keywords too, the others are not.
    {u"*QXFaceDownPrint", IconTable::IconRules},
    {u"*QXRIPBooklet", IconTable::IconRules},
    {u"*QX_PAPER_ORIENTATION", IconTable::NewIconRules},
    {u"*QXPunchHoleType", IconTable::NewIconRules},
    {u"*QXSpecialFaceDown", IconTable::NewIconRules},
    {u"*QX_LAYOUT", IconTable::NewIconRules},
    // Words that stand in the rows only as options.
    {u"Reverse", IconTable::NewIconRules},
    {u"QXOutputOrderDEF", IconTable::NewIconRules},
    {u"QXPowerformDEF", IconTable::NewIconRules},
    // Case, length and spelling variants of IconRuleTable keywords.
    {u"*qxoutputorder", IconTable::NewIconRules},
    {u"*QXOUTPUTORDER", IconTable::NewIconRules},
    {u"*QXCenterin", IconTable::NewIconRules},
    {u"*QXCenteringX", IconTable::NewIconRules},
    {u"*QXCentering ", IconTable::NewIconRules},
    {u" *QXCentering", IconTable::NewIconRules},
    {u"QXCentering", IconTable::NewIconRules},
    {u"*", IconTable::NewIconRules},
    {u"", IconTable::NewIconRules},
    {nullptr, IconTable::NewIconRules},
    {u"*QXNoSuchKeyword", IconTable::NewIconRules},
};

// The independent reference for the keywords of the two icon rule tables, in
// the order of each keyword's first row, typed from the list of the rules and
// deliberately not derived from the tables. The unit tests hold the tables to
// it.
inline constexpr const char16_t* kIconRuleKeywords[] = {
    u"*QXOutputOrder", u"*QXOutputFeed",   u"*QXStaple",       u"*QXSorter",        u"*QXSortStaple",
    u"*QXCollate",     u"*QXSortCollate",  u"*QXDuplex",       u"*QXStapler",       u"*QXStapleSetup",
    u"*QXPunch",       u"*Slipsheet",      u"*QXHPBlack",      u"*QXCompression",   u"*QXTrapping",
    u"*QXHTScreen",    u"*QXImageEnhance", u"*QXEdgeTag",      u"*QXOffset",        u"*QXRipAndPrint",
    u"*QXPrintMaster", u"*QXSeparations",  u"*QXSharpness",    u"*QXPowerform",     u"*QXGlossAdjust",
    u"*QXImageShift",  u"*QXManualFace",   u"*QXPresentationM", u"*QXPPTSlide",     u"*QXRaster",
    u"*QXSlipsheet",   u"*QXTonerReduce",  u"*QXTranspInterlv", u"*QXOverprint",    u"*QXFaceDownPrint",
    u"*QXZFold",       u"*QXFold",         u"*QXTwoRepeat",    u"*QXRIPBooklet",    u"*QXBklt",
    u"*QXCopierBooklet", u"*QXCentering",
};

inline constexpr const char16_t* kNewIconRuleKeywords[] = {
    u"*QXPunchEdge", u"*QXSort", u"*Duplex", u"*QXPowerForm", u"*QXTonerSave", u"*QXMediaCoatType",
};

}  // namespace qx::cases
