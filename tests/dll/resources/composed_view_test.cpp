// What the user sees at once on a composed page is one dialog to the keyboard:
// the page's controls, its fixed panels, the keyword panel shown in the
// feature placeholder and the sheet's Apply button (应用(&A) in the Chinese
// sheet, the edition's definition gives its word) share one set of access
// keys, and no letter may lead to two places. (确定 and 取消 have no access
// key in a Chinese sheet.)
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "composed_views.h"
#include "loaded_library.h"
#include "resource_set.h"

namespace qx::test {
namespace {

using qx::dlg::DialogItem;
using qx::dlg::DialogTemplate;

struct KeyHolder {
    std::wstring text;
    std::string where;  // "page 101", "panel 352", "the sheet"
};

// The access keys of the visible controls of a template.
void add_keys(std::multimap<wchar_t, KeyHolder>& keys, const DialogTemplate& dialog, const std::string& where) {
    for (const DialogItem& item : dialog.items) {
        if (item.title.is_ordinal || !(item.style & WS_VISIBLE)) continue;
        if (item.class_name() == L"STATIC" && (item.style & SS_NOPREFIX)) continue;
        if (wchar_t key = access_key(item.title.text)) keys.insert({key, {item.title.text, where}});
    }
}

TEST(ComposedView, NoAccessKeyLeadsToTwoControlsOfOneComposedPage) {
    for (const ComposedSheet& sheet : composed_sheets()) {
        ASSERT_FALSE(sheet.views.empty()) << sheet.label;
        std::set<std::string> reported;  // a clash of the page with its fixed panels, once per sheet
        for (const ComposedView& view : sheet.views) {
            std::multimap<wchar_t, KeyHolder> keys;
            uint16_t page_id = sheet.page_of(view);
            add_keys(keys, library_template(page_id), "page " + std::to_string(page_id));
            for (const ShownPanel& shown : view.panels)
                add_keys(keys, library_template(shown.panel), "panel " + std::to_string(shown.panel));
            ASSERT_NE(access_key(edition().apply), 0) << "the sheet's Apply has an access key";
            keys.insert({access_key(edition().apply), {edition().apply, "the sheet"}});
            for (auto first = keys.begin(); first != keys.end();) {
                auto end = keys.upper_bound(first->first);
                for (auto a = first; a != end; ++a)
                    for (auto b = std::next(a); b != end; ++b) {
                        std::string clash = std::string(sheet.label) + " sheet, page " + std::to_string(page_id) +
                                            ": access key " + narrow(std::wstring(1, first->first)) + " in \"" +
                                            narrow(a->second.text) + "\" (" + a->second.where + ") and \"" +
                                            narrow(b->second.text) + "\" (" + b->second.where + ")";
                        if (reported.insert(clash).second) ADD_FAILURE() << clash;
                    }
                first = end;
            }
        }
    }
}

}  // namespace
}  // namespace qx::test
