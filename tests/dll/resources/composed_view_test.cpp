// What the user sees at once on a composed page is one dialog to the keyboard:
// the page's controls, its fixed panels, the keyword panel shown in the
// feature placeholder and the sheet's Apply button (应用(&A) in the Chinese
// sheet, the edition's definition gives its word) share one set of access
// keys, and no letter may lead to two places. (确定 and 取消 have no access
// key in a Chinese sheet.) A page that needs more keys than the words of a
// language hold letters shares the fewest it must, each listed with its
// reason in docs/access-key-deviations.csv; a listed key that no longer
// leads to two places is a fault of the list.
#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "composed_views.h"
#include "edition_report.h"
#include "loaded_library.h"
#include "resource_set.h"
#include "shared_access_keys.h"

namespace qx::test {
namespace {

using qx::dlg::DialogItem;
using qx::dlg::DialogTemplate;

struct KeyHolder {
    std::wstring text;
    std::string where;  // the control, as a fault names it (edition_report.h), or the sheet's button
};

// The access keys of the visible controls of a template.
void add_keys(std::multimap<wchar_t, KeyHolder>& keys, uint16_t id) {
    const DialogTemplate dialog = library_template(id);
    for (size_t i = 0; i < dialog.items.size(); ++i) {
        const DialogItem& item = dialog.items[i];
        if (item.title.is_ordinal || !(item.style & WS_VISIBLE)) continue;
        if (item.class_name() == L"STATIC" && (item.style & SS_NOPREFIX)) continue;
        if (wchar_t key = access_key(item.title.text))
            keys.insert({key, {item.title.text,
                               control_ref(ResourceName(id), item.signed_id(), nth_of(dialog, i), item.title.text)}});
    }
}

// What a composed view shows, for the list of the letters that its fixed
// parts take (docs/access-keys.md) and the catalogue's notes of the letters
// taken beside each text: the page, its panels with their placeholders, and
// the sheet's Apply.
std::string view_fact(const ComposedSheet& sheet, const ComposedView& view) {
    std::ostringstream fact;
    fact << "{\"fact\":\"view\",\"sheet\":\"" << sheet.label << "\",\"page\":" << sheet.page_of(view)
         << ",\"panels\":[";
    for (size_t i = 0; i < view.panels.size(); ++i)
        fact << (i ? "," : "") << "{\"template\":" << view.panels[i].panel
             << ",\"placeholder\":" << view.panels[i].placeholder << "}";
    fact << "],\"apply\":" << json_string(edition().apply) << "}";
    return fact.str();
}

// The listed deviation of the edition under test that excuses a key shared
// on a page of a sheet, or nullptr.
const SharedAccessKey* listed_deviation(wchar_t key, const ComposedSheet& sheet, uint16_t page) {
    for (const SharedAccessKey& listed : kSharedAccessKeys)
        if (listed.edition != nullptr && std::string(listed.edition) == edition().name &&
            static_cast<wchar_t>(std::towupper(listed.key)) == key && std::string(listed.sheet) == sheet.label &&
            listed.page == page)
            return &listed;
    return nullptr;
}

TEST(ComposedView, NoAccessKeyLeadsToTwoControlsOfOneComposedPage) {
    std::set<const SharedAccessKey*> used;
    for (const ComposedSheet& sheet : composed_sheets()) {
        ASSERT_FALSE(sheet.views.empty()) << sheet.label;
        std::set<std::string> reported;  // a clash of the page with its fixed panels, once per sheet
        for (const ComposedView& view : sheet.views) {
            std::multimap<wchar_t, KeyHolder> keys;
            uint16_t page_id = sheet.page_of(view);
            write_fact(view_fact(sheet, view));
            add_keys(keys, page_id);
            for (const ShownPanel& shown : view.panels) add_keys(keys, shown.panel);
            ASSERT_NE(access_key(edition().apply), 0) << "the sheet's Apply has an access key";
            keys.insert({access_key(edition().apply),
                         {edition().apply, "the sheet's \"" + narrow(edition().apply) + "\" (QX_EDITION_APPLY)"}});
            for (auto first = keys.begin(); first != keys.end();) {
                auto end = keys.upper_bound(first->first);
                for (auto a = first; a != end; ++a)
                    for (auto b = std::next(a); b != end; ++b) {
                        std::string clash = a->second.where + " and " + b->second.where + ": both take the access key " +
                                            narrow(std::wstring(1, first->first)) + " on the " + sheet.label +
                                            " sheet's page " + template_ref(ResourceName(page_id));
                        if (const SharedAccessKey* listed = listed_deviation(first->first, sheet, page_id)) {
                            used.insert(listed);
                            continue;
                        }
                        if (reported.insert(clash).second) ADD_FAILURE() << fault(clash);
                    }
                first = end;
            }
        }
    }
    for (const SharedAccessKey& listed : kSharedAccessKeys)
        if (listed.edition != nullptr && std::string(listed.edition) == edition().name && !used.count(&listed))
            ADD_FAILURE() << fault("docs/access-key-deviations.csv lists the key " + narrow(std::wstring(1, listed.key)) +
                                   " as shared on the " + listed.sheet + " sheet's page " +
                                   std::to_string(listed.page) + ", which no longer shares it: delete the line");
}

}  // namespace
}  // namespace qx::test
