// NewIconRuleTable: the icon rules of six further keywords, one row a line in
// row order; a comment gives the rows of each run of one keyword.
#include <iterator>

#include "condition_sets.h"
#include "icon_row.h"
#include "icon_tables.h"
#include "section.h"

namespace qx {

using namespace icon_sets;

// Being handed this table does not prove that a keyword has a row here, because
// icon_resource_table returns it for every keyword that IconRuleTable lacks, and a host has to
// compare the keywords itself. A keyword that also gains a row in IconRuleTable is answered with
// that table, so its run here is no longer handed out for it. Where one option has rows with and
// without a condition set, the conditioned ones come first: *QXSort with False gives 553 under
// kReverseOrder, then 552 with no condition. Swapping them would let a reader that stops at the
// first fitting row miss 553.
QX_SECTION("QxIcoNew") constexpr FeatureEntry NewIconRuleTable[] = {
    icon(u"*QXPunchEdge",    u"Left",             575,   kPunchHoleTypeR4mSwedish),  // 0-53
    icon(u"*QXPunchEdge",    u"Left",             579,   kPunchHoleTypeR4),
    icon(u"*QXPunchEdge",    u"Left",             566,   kPunchHoleTypeR3),
    icon(u"*QXPunchEdge",    u"Left",             570,   kPunchHoleTypeR2),
    icon(u"*QXPunchEdge",    u"Left",             570,   kPunchHoleType2Even),
    icon(u"*QXPunchEdge",    u"Left",             566,   kPunchHoleType3Even),
    icon(u"*QXPunchEdge",    u"Left",             579,   kPunchHoleType4Even),
    icon(u"*QXPunchEdge",    u"Left",             575,   kPunchHoleType4Grouped),
    icon(u"*QXPunchEdge",    u"Top",              574,   kPunchHoleTypeR4mSwedish),
    icon(u"*QXPunchEdge",    u"Top",              578,   kPunchHoleTypeR4),
    icon(u"*QXPunchEdge",    u"Top",              568,   kPunchHoleTypeR3),
    icon(u"*QXPunchEdge",    u"Top",              565,   kPunchHoleTypeR2),
    icon(u"*QXPunchEdge",    u"Top",              565,   kPunchHoleType2Even),
    icon(u"*QXPunchEdge",    u"Top",              568,   kPunchHoleType3Even),
    icon(u"*QXPunchEdge",    u"Top",              578,   kPunchHoleType4Even),
    icon(u"*QXPunchEdge",    u"Top",              574,   kPunchHoleType4Grouped),
    icon(u"*QXPunchEdge",    u"Right",            577,   kPunchHoleTypeR4mSwedish),
    icon(u"*QXPunchEdge",    u"Right",            576,   kPunchHoleTypeR4),
    icon(u"*QXPunchEdge",    u"Right",            567,   kPunchHoleTypeR3),
    icon(u"*QXPunchEdge",    u"Right",            564,   kPunchHoleTypeR2),
    icon(u"*QXPunchEdge",    u"Right",            564,   kPunchHoleType2Even),
    icon(u"*QXPunchEdge",    u"Right",            567,   kPunchHoleType3Even),
    icon(u"*QXPunchEdge",    u"Right",            576,   kPunchHoleType4Even),
    icon(u"*QXPunchEdge",    u"Right",            577,   kPunchHoleType4Grouped),
    icon(u"*QXPunchEdge",    u"None",             428,   kPunchHoleTypeNone),
    icon(u"*QXPunchEdge",    u"None",             428,   kPunchHoleTypeR4),
    icon(u"*QXPunchEdge",    u"None",             428,   kPunchHoleTypeR3),
    icon(u"*QXPunchEdge",    u"None",             428,   kPunchHoleTypeR2),
    icon(u"*QXPunchEdge",    u"Left",             428,   kPunchHoleTypeNone),
    icon(u"*QXPunchEdge",    u"Right",            428,   kPunchHoleTypeNone),
    icon(u"*QXPunchEdge",    u"Top",              428,   kPunchHoleTypeNone),
    icon(u"*QXPunchEdge",    u"None",             428,   kPunchHoleNumNone),
    icon(u"*QXPunchEdge",    u"None",             428,   kPunchHoleNumFour),
    icon(u"*QXPunchEdge",    u"None",             428,   kPunchHoleNumThree),
    icon(u"*QXPunchEdge",    u"None",             428,   kPunchHoleNumTwo),
    icon(u"*QXPunchEdge",    u"Left",             428,   kPunchHoleNumNone),
    icon(u"*QXPunchEdge",    u"Right",            428,   kPunchHoleNumNone),
    icon(u"*QXPunchEdge",    u"Top",              428,   kPunchHoleNumNone),
    icon(u"*QXPunchEdge",    u"Left",             566,   kPunchHoleNumType3h),
    icon(u"*QXPunchEdge",    u"Left",             579,   kPunchHoleNumFour),
    icon(u"*QXPunchEdge",    u"Left",             566,   kPunchHoleNumThree),
    icon(u"*QXPunchEdge",    u"Left",             570,   kPunchHoleNumTwo),
    icon(u"*QXPunchEdge",    u"Top",              568,   kPunchHoleNumType3h),
    icon(u"*QXPunchEdge",    u"Top",              578,   kPunchHoleNumFour),
    icon(u"*QXPunchEdge",    u"Top",              568,   kPunchHoleNumThree),
    icon(u"*QXPunchEdge",    u"Top",              565,   kPunchHoleNumTwo),
    icon(u"*QXPunchEdge",    u"Right",            567,   kPunchHoleNumType3h),
    icon(u"*QXPunchEdge",    u"Right",            576,   kPunchHoleNumFour),
    icon(u"*QXPunchEdge",    u"Right",            567,   kPunchHoleNumThree),
    icon(u"*QXPunchEdge",    u"Right",            564,   kPunchHoleNumTwo),
    icon(u"*QXPunchEdge",    u"Left",             566),
    icon(u"*QXPunchEdge",    u"Top",              568),
    icon(u"*QXPunchEdge",    u"Right",            567),
    icon(u"*QXPunchEdge",    u"None",             428),
    icon(u"*QXSort",         u"QXSortDEF",        116),                              // 54-67
    icon(u"*QXSort",         u"False",            553,   kReverseOrder),
    icon(u"*QXSort",         u"False",            552),
    icon(u"*QXSort",         u"Group",            481),
    icon(u"*QXSort",         u"Sort",             553,   kReverseOrder),
    icon(u"*QXSort",         u"Collate",          559,   kReverseOrder),
    icon(u"*QXSort",         u"CrossCollate",     12195, kReverseOrder),
    icon(u"*QXSort",         u"Sort",             552),
    icon(u"*QXSort",         u"Collate",          560),
    icon(u"*QXSort",         u"CrossGroup",       694),
    icon(u"*QXSort",         u"GroupWithShift",   694),
    icon(u"*QXSort",         u"GroupSort",        552),
    icon(u"*QXSort",         u"CollateWithShift", 693),
    icon(u"*QXSort",         u"CrossCollate",     693),
    icon(u"*Duplex",         u"None",             460,   kPortrait),                 // 68-84
    icon(u"*Duplex",         u"None",             461,   kLandscape),
    icon(u"*Duplex",         u"None",             460,   kRotatedPortrait),
    icon(u"*Duplex",         u"None",             461,   kRotatedLandscape),
    icon(u"*Duplex",         u"False",            460,   kPortrait),
    icon(u"*Duplex",         u"False",            461,   kLandscape),
    icon(u"*Duplex",         u"False",            460,   kRotatedPortrait),
    icon(u"*Duplex",         u"False",            461,   kRotatedLandscape),
    icon(u"*Duplex",         u"DuplexNoTumble",   464,   kPortrait),
    icon(u"*Duplex",         u"DuplexTumble",     465,   kPortrait),
    icon(u"*Duplex",         u"DuplexNoTumble",   463,   kLandscape),
    icon(u"*Duplex",         u"DuplexTumble",     462,   kLandscape),
    icon(u"*Duplex",         u"DuplexNoTumble",   465,   kRotatedPortrait),
    icon(u"*Duplex",         u"DuplexTumble",     464,   kRotatedPortrait),
    icon(u"*Duplex",         u"DuplexNoTumble",   463,   kRotatedLandscape),
    icon(u"*Duplex",         u"DuplexTumble",     462,   kRotatedLandscape),
    icon(u"*Duplex",         u"QXDuplexDEF",      116),
    icon(u"*QXPowerForm",    u"True",             673),                              // 85-87
    icon(u"*QXPowerForm",    u"False",            674),
    icon(u"*QXPowerForm",    u"QXPowerformDEF",   116),
    icon(u"*QXTonerSave",    u"Level1",           532),                              // 88-89
    icon(u"*QXTonerSave",    u"False",            531),
    icon(u"*QXMediaCoatType",u"None",             503),                              // 90-91
    icon(u"*QXMediaCoatType",u"Glossy",           502),
};

// The array takes its length from its initializer, so adding or dropping a row stops the build
// here until kNewIconRuleRows in icon_tables.h follows. The sum to check is that of the runs noted
// beside the rows: 54 + 14 + 17 + 3 + 2 + 2 = 92. Those run comments are not checked by anything,
// so renumber them by hand when a run grows. The extern declaration in that header also matters to
// the definition above: a constexpr array at namespace scope would otherwise have internal linkage
// and be invisible to other source files.
static_assert(std::size(NewIconRuleTable) == kNewIconRuleRows);

}  // namespace qx
