// NewIconRuleTable: the icon rules of six further keywords, one row a line in
// row order; a comment gives the rows of each run of one keyword.
#include <iterator>

#include "condition_sets.h"
#include "icon_row.h"
#include "icon_tables.h"
#include "section.h"

namespace qx {

using namespace icon_sets;

QX_SECTION("QxIcoNew") constexpr FeatureEntry NewIconRuleTable[] = {
    icon(u"*QXPunchEdge",    u"Left",             575,   Set31),              // 0-53
    icon(u"*QXPunchEdge",    u"Left",             579,   Set30),
    icon(u"*QXPunchEdge",    u"Left",             566,   Set29),
    icon(u"*QXPunchEdge",    u"Left",             570,   Set28),
    icon(u"*QXPunchEdge",    u"Left",             570,   Set32),
    icon(u"*QXPunchEdge",    u"Left",             566,   Set33),
    icon(u"*QXPunchEdge",    u"Left",             579,   Set34),
    icon(u"*QXPunchEdge",    u"Left",             575,   Set35),
    icon(u"*QXPunchEdge",    u"Top",              574,   Set31),
    icon(u"*QXPunchEdge",    u"Top",              578,   Set30),
    icon(u"*QXPunchEdge",    u"Top",              568,   Set29),
    icon(u"*QXPunchEdge",    u"Top",              565,   Set28),
    icon(u"*QXPunchEdge",    u"Top",              565,   Set32),
    icon(u"*QXPunchEdge",    u"Top",              568,   Set33),
    icon(u"*QXPunchEdge",    u"Top",              578,   Set34),
    icon(u"*QXPunchEdge",    u"Top",              574,   Set35),
    icon(u"*QXPunchEdge",    u"Right",            577,   Set31),
    icon(u"*QXPunchEdge",    u"Right",            576,   Set30),
    icon(u"*QXPunchEdge",    u"Right",            567,   Set29),
    icon(u"*QXPunchEdge",    u"Right",            564,   Set28),
    icon(u"*QXPunchEdge",    u"Right",            564,   Set32),
    icon(u"*QXPunchEdge",    u"Right",            567,   Set33),
    icon(u"*QXPunchEdge",    u"Right",            576,   Set34),
    icon(u"*QXPunchEdge",    u"Right",            577,   Set35),
    icon(u"*QXPunchEdge",    u"None",             428,   Set27),
    icon(u"*QXPunchEdge",    u"None",             428,   Set30),
    icon(u"*QXPunchEdge",    u"None",             428,   Set29),
    icon(u"*QXPunchEdge",    u"None",             428,   Set28),
    icon(u"*QXPunchEdge",    u"Left",             428,   Set27),
    icon(u"*QXPunchEdge",    u"Right",            428,   Set27),
    icon(u"*QXPunchEdge",    u"Top",              428,   Set27),
    icon(u"*QXPunchEdge",    u"None",             428,   Set21),
    icon(u"*QXPunchEdge",    u"None",             428,   Set24),
    icon(u"*QXPunchEdge",    u"None",             428,   Set23),
    icon(u"*QXPunchEdge",    u"None",             428,   Set22),
    icon(u"*QXPunchEdge",    u"Left",             428,   Set21),
    icon(u"*QXPunchEdge",    u"Right",            428,   Set21),
    icon(u"*QXPunchEdge",    u"Top",              428,   Set21),
    icon(u"*QXPunchEdge",    u"Left",             566,   Set26),
    icon(u"*QXPunchEdge",    u"Left",             579,   Set24),
    icon(u"*QXPunchEdge",    u"Left",             566,   Set23),
    icon(u"*QXPunchEdge",    u"Left",             570,   Set22),
    icon(u"*QXPunchEdge",    u"Top",              568,   Set26),
    icon(u"*QXPunchEdge",    u"Top",              578,   Set24),
    icon(u"*QXPunchEdge",    u"Top",              568,   Set23),
    icon(u"*QXPunchEdge",    u"Top",              565,   Set22),
    icon(u"*QXPunchEdge",    u"Right",            567,   Set26),
    icon(u"*QXPunchEdge",    u"Right",            576,   Set24),
    icon(u"*QXPunchEdge",    u"Right",            567,   Set23),
    icon(u"*QXPunchEdge",    u"Right",            564,   Set22),
    icon(u"*QXPunchEdge",    u"Left",             566),
    icon(u"*QXPunchEdge",    u"Top",              568),
    icon(u"*QXPunchEdge",    u"Right",            567),
    icon(u"*QXPunchEdge",    u"None",             428),
    icon(u"*QXSort",         u"QXSortDEF",        116),                       // 54-67
    icon(u"*QXSort",         u"False",            553,   Set7),
    icon(u"*QXSort",         u"False",            552),
    icon(u"*QXSort",         u"Group",            481),
    icon(u"*QXSort",         u"Sort",             553,   Set7),
    icon(u"*QXSort",         u"Collate",          559,   Set7),
    icon(u"*QXSort",         u"CrossCollate",     12195, Set7),
    icon(u"*QXSort",         u"Sort",             552),
    icon(u"*QXSort",         u"Collate",          560),
    icon(u"*QXSort",         u"CrossGroup",       694),
    icon(u"*QXSort",         u"GroupWithShift",   694),
    icon(u"*QXSort",         u"GroupSort",        552),
    icon(u"*QXSort",         u"CollateWithShift", 693),
    icon(u"*QXSort",         u"CrossCollate",     693),
    icon(u"*Duplex",         u"None",             460,   Set1),               // 68-84
    icon(u"*Duplex",         u"None",             461,   Set2),
    icon(u"*Duplex",         u"None",             460,   Set3),
    icon(u"*Duplex",         u"None",             461,   Set4),
    icon(u"*Duplex",         u"False",            460,   Set1),
    icon(u"*Duplex",         u"False",            461,   Set2),
    icon(u"*Duplex",         u"False",            460,   Set3),
    icon(u"*Duplex",         u"False",            461,   Set4),
    icon(u"*Duplex",         u"DuplexNoTumble",   464,   Set1),
    icon(u"*Duplex",         u"DuplexTumble",     465,   Set1),
    icon(u"*Duplex",         u"DuplexNoTumble",   463,   Set2),
    icon(u"*Duplex",         u"DuplexTumble",     462,   Set2),
    icon(u"*Duplex",         u"DuplexNoTumble",   465,   Set3),
    icon(u"*Duplex",         u"DuplexTumble",     464,   Set3),
    icon(u"*Duplex",         u"DuplexNoTumble",   463,   Set4),
    icon(u"*Duplex",         u"DuplexTumble",     462,   Set4),
    icon(u"*Duplex",         u"QXDuplexDEF",      116),
    icon(u"*QXPowerForm",    u"True",             673),                       // 85-87
    icon(u"*QXPowerForm",    u"False",            674),
    icon(u"*QXPowerForm",    u"QXPowerformDEF",   116),
    icon(u"*QXTonerSave",    u"Level1",           532),                       // 88-89
    icon(u"*QXTonerSave",    u"False",            531),
    icon(u"*QXMediaCoatType",u"None",             503),                       // 90-91
    icon(u"*QXMediaCoatType",u"Glossy",           502),
};

static_assert(std::size(NewIconRuleTable) == kNewIconRuleRows);

}  // namespace qx
