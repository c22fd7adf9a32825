#include "filling.h"

#include <algorithm>

namespace qxhost {

Filling::Filling(const LanguageLibrary& library, std::vector<const PrinterDescription*> printers)
    : printers_(std::move(printers)) {
    for (const PrinterDescription* printer : printers_)
        fillers_.push_back(std::make_unique<PageFiller>(library, *printer, default_settings(*printer)));
}

WindowFiller Filling::for_table(int pcl) {
    PrinterLanguage language = pcl != 0 ? PrinterLanguage::pcl : PrinterLanguage::postscript;
    for (std::size_t i = 0; i < printers_.size(); ++i) {
        if (printers_[i]->language != language) continue;
        PageFiller* filler = fillers_[i].get();
        return [filler](HWND window, std::uint16_t template_id) { filler->fill(window, template_id); };
    }
    return {};
}

WindowFiller Filling::for_dialogs() {
    if (fillers_.empty()) return {};
    // A dialog on its own belongs to no sheet: it is filled for the first
    // printer that lacks nothing it shows (the PCL font substitution for
    // the PCL printer), or the first printer when each lacks something.
    return [this](HWND window, std::uint16_t template_id) {
        PageFiller* chosen = fillers_.front().get();
        for (std::size_t i = 0; i < printers_.size(); ++i)
            if (!lacks_a_control_of(*printers_[i], template_id)) {
                chosen = fillers_[i].get();
                break;
            }
        chosen->fill(window, template_id);
    };
}

bool lacks_a_control_of(const PrinterDescription& printer, std::uint16_t template_id) {
    auto on_template = [&](const FeatureControl& control) { return control.template_id == template_id; };
    for (const DescribedFeature& feature : printer.lacking) {
        if (std::any_of(feature.controls.begin(), feature.controls.end(), on_template)) return true;
        for (const DescribedOption& option : feature.options)
            if (std::any_of(option.controls.begin(), option.controls.end(), on_template)) return true;
    }
    return false;
}

}  // namespace qxhost
