// The resource set as the platform enumerates it: which types, identifiers and
// languages the edition carries, and which dialog identifiers the tables meet.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "loaded_library.h"
#include "resource_set.h"

namespace qx::test {
namespace {

std::vector<ResourceName> numbers(const std::vector<uint16_t>& list) {
    std::vector<ResourceName> names;
    for (auto n : list) names.push_back(ResourceName(n));
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> described(const std::vector<ResourceName>& names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(describe(n));
    return out;
}

TEST(ResourceInventory, DialogTemplatesAreTheEditionsSixtyTwo) {
    auto all = enumerate_resources(library());
    auto expected = numbers(expected_dialog_numbers());
    expected.push_back(ResourceName(kColorChooserTemplate));
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(expected.size(), 62u);
    EXPECT_EQ(described(names_of_type(all, RT_DIALOG)), described(expected));
}

TEST(ResourceInventory, StringBlocksAreExactlyTheListedOnes) {
    auto all = enumerate_resources(library());
    ASSERT_EQ(expected_string_blocks().size(), 48u);
    EXPECT_EQ(described(names_of_type(all, RT_STRING)), described(numbers(expected_string_blocks())));
}

TEST(ResourceInventory, OneVersionBlockAndOneManifest) {
    auto all = enumerate_resources(library());
    EXPECT_EQ(described(names_of_type(all, RT_VERSION)), described(numbers({1})));
    EXPECT_EQ(described(names_of_type(all, RT_MANIFEST)), described(numbers({2})));
}

// Over every type present, the icons and bitmaps included: one language per
// type and identifier, the edition's own except for the manifest.
TEST(ResourceInventory, EveryResourceIsChineseSimplifiedExceptTheManifest) {
    auto all = enumerate_resources(library());
    ASSERT_FALSE(all.empty());
    std::map<std::pair<ResourceName, ResourceName>, std::vector<LANGID>> languages;
    for (const auto& e : all) languages[{e.type, e.name}].push_back(e.language);
    for (const auto& [resource, found] : languages) {
        const auto& [type, name] = resource;
        SCOPED_TRACE("type " + describe(type) + " identifier " + describe(name));
        ASSERT_EQ(found.size(), 1u) << "present in more than one language, or listed twice";
        bool manifest = type == ResourceName(RT_MANIFEST);
        EXPECT_EQ(found[0], manifest ? kManifestLanguage : kEditionLanguage);
    }
}

using PFN_GetDlgResource = QX_PFN_GetDlgResource;

// Every key of the four dialog tables, with the option its rows hold.
struct TableKey {
    const wchar_t* key;
    const wchar_t* option;
};

constexpr TableKey kTableKeys[] = {
    {L"QXPPOrvakPrint", L""}, {L"QXPPOrvakPrintWithNoIcon", L""}, {L"QXPPFonts", L""},
    {L"QXPPPostscript", L""}, {L"QXPPAbout", L""}, {L"QXPPInstallableOptions", L""},
    {L"QXPPConsumables", L""}, {L"IDD_PS_ADVANCED_POSTSCRIPT", L""}, {L"IDD_EDIT_WATERMARK", L""},
    {L"AddEditWaterMarkDlgProc", L""}, {L"IDD_WATERMARK_CHOOSECOLOR", L""}, {L"", L""},
    {L"TemplateInstallableOptions", L""}, {L"IDD_CONSTRAINT", L""}, {L"IDD_MESSAGEBOX", L""},
    {L"PSSendFontsAsDlg", L""}, {L"PSFontSubtitutionTable", L""}, {L"PCLFontSubtitutionTable", L""},
    {L"PSCustomPageSizeDlg", L""}, {L"PSOtherCustomPageSizeDlg", L""}, {L"PCLCustomPageSizeDlg", L""},
    {L"PSMarginsDlg", L""}, {L"MixedMedia13", L""}, {L"MultipleMediaTypes", L""},
    {L"ChapterSeparation", L""}, {L"ProfileSettingsDlg", L""}, {L"CreateProfileDlg", L""},
    {L"QXRundleDateDlg", L""}, {L"TintcraftColorSettingsDlg", L""}, {L"TintcraftColorRenderingDlg", L""},
    {L"TintcraftCustomSetupDlg", L""}, {L"QXCommInfo", L""}, {L"OpenleafPreviewDlg", L""},
    {L"*QX_PAPER_ORIENTATION", L""}, {L"*QX_NEGATIVE_IMAGE", L""}, {L"*QX_MIRROR", L""},
    {L"*QXUserRotate180", L""}, {L"*QXLandscape", L""}, {L"*QX_LAYOUT", L""},
    {L"*QX_PRINT_PAGE_BORDER", L""}, {L"*QXBkltPreview", L""}, {L"*QX_COPIES", L""},
    {L"*QXFrontPage", L""}, {L"*QXBackPage", L""}, {L"*QXFirstPageSource", L""},
    {L"*QXFirstPagesMedia", L""}, {L"*QXBackPageSource", L""}, {L"*QXBackPageMedia", L""},
    {L"*InputSlot", L""}, {L"*MediaType", L""}, {L"*QXMediaType", L""}, {L"*QXPaperWeight", L""},
    {L"*PageSize", L""}, {L"*QXMMInUse", L""}, {L"*QXMMInsType", L""}, {L"*QXMMCover", L""},
    {L"*QXMMTabShift", L""}, {L"*QXSchedule", L""}, {L"*QXVVPreference", L""},
    {L"*QXDestination", L""}, {L"*QXIPrintTime", L""}, {L"*QXOneStepEnhance", L""},
    {L"*QX_SCALE", L""}, {L"*QXScale", L""}, {L"*QX_WATERMARK", L""},
    {L"*QX_WATERMARK_FIRSTPAGEONLY", L""}, {L"*QX_WATERMARK_FOREGROUND", L""},
    {L"*QX_WATERMARK_OUTLINE", L""}, {L"*QXMixedMediaType", L""}, {L"*QXShortCut", L""},
    {L"*QXCreateMaster", L""}, {L"*QXUseMaster", L""}, {L"*QXMailboxNum", L""},
    {L"*QXBookMargin", L""}, {L"*QXPBCoverLength", L""}, {L"*QXPBCoverWidth", L""},
    {L"*QXPBBodyLength", L""}, {L"*QXPBBodyWidth", L""}, {L"*QXPBFinishLength", L""},
    {L"*QXPBFinishWidth", L""},
    {L"*QXColorMode", L"KVTintcraft"}, {L"*QXColorRendDict", L"KVTintcraft"},
    {L"*QXColorCRDImages", L"KVTintcraft"}, {L"*QXColorCRDGraphics", L"KVTintcraft"},
    {L"*QXColorCRDText", L"KVTintcraft"}, {L"*QXColorHTImages", L"KVTintcraft"},
    {L"*QXColorHTGraphics", L"KVTintcraft"}, {L"*QXColorHTText", L"KVTintcraft"},
    {L"*QXPureBlack", L"KVTintcraft"}, {L"*QXBlkOverprint", L"KVTintcraft"},
    {L"*QXBlkOvpCtrl", L"KVTintcraft"}, {L"*QXRGBSep", L"KVTintcraft"},
    {L"*QXRGBOverride", L"KVTintcraft"}, {L"*QXSimulation", L"KVTintcraft"},
    {L"*QXSpotColors", L"KVTintcraft"}, {L"*QXOutProfile", L"KVTintcraft"},
    {L"*QXProofProfile", L"KVTintcraft"}, {L"*QXSimSpeed", L"KVTintcraft"},
    {L"*QXColorSmart", L"KVTintcraft"}, {L"*QXSptOvpCtrl", L"KVTintcraft"},
    {L"*QXRGBOtherGamma", L"KVTintcraft"}, {L"*QXRGBOtherWtPt", L"KVTintcraft"},
    {L"*QXRGBOtherPhos", L"KVTintcraft"}, {L"*QXPaperSim", L"KVTintcraft"},
    {L"*QXBlkOvpStyle", L"KVTintcraft"}, {L"*QXFtOutProfile", L"KVTintcraft"},
    {L"*QXBkOutProfile", L"KVTintcraft"}, {L"*QXhpPantone", L"KVTintcraft"},
    {L"*QXAuthUserName", L"KVAuthenticate"}, {L"*QXAuthPassword", L"KVAuthenticate"},
    {L"*QXAuthWindows", L"KVAuthenticate"}, {L"*QXAuthSave", L"KVAuthenticate"},
    {L"*QXPosterStyle", L"KVLayout"}, {L"*QXPosterScale", L"KVLayout"},
    {L"*QXPosterXOverLap", L"KVLayout"}, {L"*QXPosterYOverLap", L"KVLayout"},
    {L"*QXPosterSelect", L"KVLayout"}, {L"*PosterSelection", L"KVLayout"},
    {L"*QXImageAlign", L"KVImageShift"}, {L"*QXImageUnit", L"KVImageShift"},
    {L"*QXImageFrontX", L"KVImageShift"}, {L"*QXImageFrontY", L"KVImageShift"},
    {L"*QXImageBackX", L"KVImageShift"}, {L"*QXImageBackY", L"KVImageShift"},
};

// The host loads a template for every identifier the lookups return; four of
// them are deliberately absent from this edition.
TEST(ResourceInventory, DialogIdentifiersFromTheTablesFindTemplates) {
    auto get_dlg_resource = resolve<PFN_GetDlgResource>("GetDlgResource");
    ASSERT_NE(get_dlg_resource, nullptr);
    const std::set<uint16_t> absent = {5020, 5033, 5034, 5049};
    std::map<uint16_t, std::wstring> returned;  // identifier -> a key that returns it
    for (int pcl = 0; pcl <= 1; ++pcl)
        for (int alternate = 0; alternate <= 1; ++alternate)
            for (const auto& k : kTableKeys) {
                uint16_t id = get_dlg_resource(pcl, alternate, k.key, k.option);
                if (id != 0) returned.emplace(id, k.key);
            }
    EXPECT_EQ(returned.size(), 53u);
    for (const auto& [id, key] : returned) {
        HRSRC found = FindResourceExW(library(), qx::res::wide_type(RT_DIALOG), MAKEINTRESOURCEW(id),
                                      kEditionLanguage);
        if (absent.count(id))
            EXPECT_EQ(found, nullptr) << "template " << id << " is not part of this edition";
        else
            EXPECT_NE(found, nullptr) << "no template " << id;
        // The host loads by type and identifier alone.
        EXPECT_EQ(FindResourceW(library(), MAKEINTRESOURCEW(id), qx::res::wide_type(RT_DIALOG)) != nullptr,
                  absent.count(id) == 0) << id;
    }
    for (uint16_t id : absent) EXPECT_TRUE(returned.count(id)) << id << " is still returned";
}

}  // namespace
}  // namespace qx::test
