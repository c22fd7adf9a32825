/*
 * Builds two printer descriptions in code, without reading a file, and defines the feature lookup
 * and the default settings that work on any description. Both printers start from the same common
 * features, and the PostScript one then gains those that only it has.
 */
#include "description_stand_in.h"

#include "dialog_ids.h"
#include "resource.h"

namespace qxhost {

const DescribedFeature* PrinterDescription::feature(const std::wstring& keyword) const {
    // The pointer refers into the features vector, so adding a feature or destroying the
    // description can leave it dangling.
    for (const DescribedFeature& described : features)
        if (described.keyword == keyword) return &described;
    return nullptr;
}

FeatureSettings default_settings(const PrinterDescription& description) {
    FeatureSettings settings;
    // Covers only features the printer has; those in lacking get no entry.
    for (const DescribedFeature& feature : description.features) settings[feature.keyword] = feature.default_option;
    return settings;
}

namespace {

DescribedFeature orientation() {
    return {L"*QX_PAPER_ORIENTATION", 32,
            {{L"Portrait", 33}, {L"Landscape", 34}, {L"RotatedPortrait", 35}, {L"RotatedLandscape", 36}},
            L"Portrait",
            {{IDD_KW_ORIENTATION, IDC_ORIENT_PORTRAIT}, {IDD_KW_ORIENTATION, IDC_ORIENT_LANDSCAPE},
             {IDD_KW_ORIENTATION, IDC_ORIENT_ROTATED_PORTRAIT}, {IDD_KW_ORIENTATION, IDC_ORIENT_ROTATED_LANDSCAPE}},
            0};
}

// False is listed first and is the default, so such a feature starts switched off.
DescribedFeature yes_no(const wchar_t* keyword, unsigned name, FeatureControl control) {
    return {keyword, name, {{L"False", 12}, {L"True", 11}}, L"False", {control}, 0};
}

// Returns a new vector on each call, so what is appended for one printer never reaches the other.
std::vector<DescribedFeature> common_features() {
    return {
        orientation(),
        {L"*QXDuplex", 784, {{L"None", 785}, {L"LongEdge", 786}, {L"ShortEdge", 787}}, L"None", {}, 0},
        {L"*QXStapler", 768, {{L"None", 13}, {L"TopLeft", 769}, {L"TopRight", 770}, {L"DualLeft", 771}}, L"None",
         {{IDD_KW_FINISHING, IDC_FINISH_STAPLE}}, 0},
        {L"*QX_WATERMARK", 112, {{L"None", 116}, {L"Confidential", 117}, {L"Draft", 118}}, L"None",
         {{IDD_KW_WATERMARK, IDC_WATERMARK}}, 0},
        yes_no(L"*QX_WATERMARK_FIRSTPAGEONLY", 113, {IDD_KW_WATERMARK, IDC_WATERMARK_FIRST_PAGE}),
    };
}

}  // namespace

std::vector<PrinterDescription> stand_in_printers() {
    PrinterDescription postscript{L"stand-in", L"PostScript printer", PrinterLanguage::postscript, common_features()};
    // Six additions to the five common features make eleven for PostScript; PCL keeps five, so
    // feature(L"*QX_MIRROR") returns null there.
    postscript.features.push_back({L"*QXLandscape", 40, {{L"Clockwise", 41}, {L"Counterclockwise", 42}}, L"Clockwise",
                                   {{IDD_KW_ORIENTATION, IDC_ORIENT_LANDSCAPE_ROTATION}}, 0});
    postscript.features.push_back(yes_no(L"*QXUserRotate180", 37, {IDD_KW_ORIENTATION, IDC_ORIENT_ROTATE_180}));
    postscript.features.push_back(yes_no(L"*QX_MIRROR", 38, {IDD_KW_ORIENTATION, IDC_ORIENT_MIRROR}));
    postscript.features.push_back(yes_no(L"*QX_NEGATIVE_IMAGE", 39, {IDD_KW_ORIENTATION, IDC_ORIENT_NEGATIVE}));
    postscript.features.push_back(yes_no(L"*QX_WATERMARK_FOREGROUND", 114, {IDD_KW_WATERMARK, IDC_WATERMARK_FOREGROUND}));
    postscript.features.push_back(yes_no(L"*QX_WATERMARK_OUTLINE", 115, {IDD_KW_WATERMARK, IDC_WATERMARK_OUTLINE}));
    PrinterDescription pcl{L"stand-in", L"PCL printer", PrinterLanguage::pcl, common_features()};
    return {postscript, pcl};
}

}  // namespace qxhost
