/*
 * Keeps a fixed table of keyword strings and hands it out as a read-only view, without copying it.
 */
#include "icon_keywords.h"

namespace qxhost {
namespace {

// Spelling counts, the asterisk and letter case included: "*QXPowerform" and "*QXPowerForm" are
// separate rows, as are "*Duplex" and "*QXDuplex".
constexpr const wchar_t* kKeywords[] = {
    L"*QXOutputOrder",
    L"*QXOutputFeed",
    L"*QXStaple",
    L"*QXSorter",
    L"*QXSortStaple",
    L"*QXCollate",
    L"*QXSortCollate",
    L"*QXDuplex",
    L"*QXStapler",
    L"*QXStapleSetup",
    L"*QXPunch",
    L"*Slipsheet",
    L"*QXHPBlack",
    L"*QXCompression",
    L"*QXTrapping",
    L"*QXHTScreen",
    L"*QXImageEnhance",
    L"*QXEdgeTag",
    L"*QXOffset",
    L"*QXRipAndPrint",
    L"*QXPrintMaster",
    L"*QXSeparations",
    L"*QXSharpness",
    L"*QXPowerform",
    L"*QXGlossAdjust",
    L"*QXImageShift",
    L"*QXManualFace",
    L"*QXPresentationM",
    L"*QXPPTSlide",
    L"*QXRaster",
    L"*QXSlipsheet",
    L"*QXTonerReduce",
    L"*QXTranspInterlv",
    L"*QXOverprint",
    L"*QXFaceDownPrint",
    L"*QXZFold",
    L"*QXFold",
    L"*QXTwoRepeat",
    L"*QXRIPBooklet",
    L"*QXBklt",
    L"*QXCopierBooklet",
    L"*QXCentering",
    L"*QXPunchEdge",
    L"*QXSort",
    L"*Duplex",
    L"*QXPowerForm",
    L"*QXTonerSave",
    L"*QXMediaCoatType",
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed, and the array's
// static storage keeps the view valid.
std::span<const wchar_t* const> icon_keywords() { return kKeywords; }

}  // namespace qxhost
