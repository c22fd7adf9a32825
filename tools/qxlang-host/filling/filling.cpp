#include "filling.h"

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
    PageFiller* filler = fillers_.front().get();
    return [filler](HWND window, std::uint16_t template_id) { filler->fill(window, template_id); };
}

}  // namespace qxhost
