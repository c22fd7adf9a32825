/*
 * Turns the expected inventory into test parameters, and gives each template its role and a
 * printable test name. A template added to the expected numbers reaches the parameterised tests by
 * itself, but counts as a modal dialog until role_of lists it.
 */
#include "template_names.h"

#include <algorithm>

#include "dialog_ids.h"

namespace qx::test {

std::vector<ResourceName> all_dialog_templates() {
    std::vector<ResourceName> names;
    for (auto n : expected_dialog_numbers()) names.push_back(ResourceName(n));
    names.push_back(ResourceName(kColorChooserTemplate));
    return names;
}

TemplateRole role_of(const ResourceName& name) {
    static const uint16_t pages[] = {
        IDD_PAGE_PRINTING,   IDD_PAGE_FONTS_PS,    IDD_PAGE_FONTS_PCL,           IDD_PAGE_POSTSCRIPT,
        IDD_PAGE_POSTSCRIPT_ALT, IDD_PAGE_ABOUT,   IDD_PAGE_INSTALLABLE_OPTIONS, IDD_PAGE_CONSUMABLES};
    // Keyword panels, the embedded option editor and the panels no table names.
    static const uint16_t panels[] = {
        IDD_KW_COLOR,        IDD_KW_COPIES,        IDD_KW_SHORTCUT,      IDD_KW_MEDIA,
        IDD_KW_SCHEDULE,     IDD_KW_IMAGE_SHIFT,   IDD_KW_MAILBOX,       IDD_KW_SCALE,
        IDD_KW_WATERMARK,    IDD_KW_ORIENTATION,   IDD_KW_LAYOUT,        IDD_KW_BOOKLET_PREVIEW,
        IDD_KW_PRINT_TIME,   IDD_KW_DESTINATION,   IDD_KW_VV_PREFERENCE, IDD_KW_MASTER,
        IDD_KW_BOOK_SIZES,   IDD_INSTALLABLE_OPTIONS_TEMPLATE,           IDD_KW_FINISHING,
        IDD_KW_OUTPUT,       IDD_KW_QUALITY};
    // Tested before the lists, since they hold numbers only and a template with a text name has
    // none to look up.
    if (!name.is_number()) return TemplateRole::ModalDialog;
    if (std::find(std::begin(pages), std::end(pages), name.number) != std::end(pages))
        return TemplateRole::PropertyPage;
    if (std::find(std::begin(panels), std::end(panels), name.number) != std::end(panels))
        return TemplateRole::Panel;
    return TemplateRole::ModalDialog;
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique;
// 5011 gives "Dialog5011". Every text-named template gets the same result, so a second one would
// clash, also as the key under which live_dialog keeps its windows.
std::string test_name_of(const ResourceName& name) {
    if (name.is_number()) return "Dialog" + std::to_string(name.number);
    return "ModifiedChooseColor";
}

}  // namespace qx::test
