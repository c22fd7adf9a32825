/*
 * Makes the gallery of a language library: it renders the resources to PNG files, records each
 * result in one shared Gallery and writes that out as a page. Preview::run fixes the order, and
 * later steps lean on earlier ones: sheets decide which dialogs are left to draw alone, and the
 * inventory links to the figures made before it. A failed picture is counted and noted in its
 * figure while the work goes on; the count becomes an error only after the page is written.
 * run_preview prepares COM, locale, controls, fonts and printer descriptions beforehand.
 */
#include "preview.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "dialog_keys.h"
#include "dialog_renderer.h"
#include "filling.h"
#include "gallery.h"
#include "gallery_json.h"
#include "gallery_writer.h"
#include "host_error.h"
#include "icon_keywords.h"
#include "page_composition.h"
#include "picture_locale.h"
#include "picture_selection.h"
#include "png_writer.h"
#include "printer_files.h"
#include "property_sheet_renderer.h"
#include "resource_naming.h"
#include "state_pictures.h"
#include "text.h"
#include "tree_features.h"

namespace qxhost {

// Icon 429 gives icon-429. The inventory builds its links with the same function, and the
// selection matches whole icon and cursor groups by it.
std::string anchor_of(const char* kind, const ResourceName& name) { return std::string(kind) + "-" + utf8(name.display()); }

namespace {

// The request's words count only as a full set of four; with any other number the library's own
// words are taken, never a mixture.
ButtonWords button_words_of(const LanguageLibrary& library, const PreviewRequest& request) {
    if (request.button_words.size() != 4) return library_button_words(library.module());
    return {request.button_words[0], request.button_words[1], request.button_words[2], request.button_words[3]};
}

// The page of a selection, beside the whole gallery's index.html.
const wchar_t kSelectionPage[] = L"only.html";

// One run over one library, with its state passed from step to step in members. The constructor
// hands out a callback that holds this, so the object must stay where it was built.
class Preview {
public:
    // Members are initialised in the order of their declaration, not of this list: filling_ gets
    // pointers into printers_, and states_ gets gallery_ and selection_, so those three must stay
    // declared ahead of their users.
    Preview(const LanguageLibrary& library, const PreviewRequest& request, PrinterDescriptions printers)
        : library_(library), printers_(std::move(printers)), out_(request.output_dir), stage_(library.module()),
          selection_(request.only.empty() ? PictureSelection() : PictureSelection(request.only)),
          filling_(library, {&printers_.postscript, &printers_.pcl}),
          states_(library.module(), gallery_, selection_, button_words_of(library, request),
                  [this](const std::wstring& file, const std::string& what, const std::function<Image()>& render) {
                      // Pictures of states go through attempt too, so their failures are counted
                      // and reported like all others.
                      return attempt(file, what, render);
                  }) {
        stage_.set_filler(filling_.for_dialogs());
        gallery_.language_tag = request.language_tag;
        gallery_.edition_name = request.edition_name;
        for (const auto& [tag, href] : request.other_editions) gallery_.other_editions.push_back({tag, href});
        gallery_.side_by_side = request.side_by_side;
        gallery_.selection = selection_.name();
    }

    void run();

    // The printer whose pages a sheet of these tables shows.
    const PrinterDescription& printer(int pcl) const {
        return printers_.of(pcl != 0 ? PrinterLanguage::pcl : PrinterLanguage::postscript);
    }

private:
    void map_dialog_keys();
    void gather_facts();
    void render_sheets();
    void render_dialogs();
    void render_icon_families();
    void render_icons();
    void render_cursors();
    void render_bitmaps();
    void read_strings();
    void take_inventory();
    void keep_selected();
    void make_folder();
    void remove_earlier_gallery();

    Rendering save(const Image& image, const std::wstring& file);
    template <typename Render>
    Rendering attempt(const std::wstring& file, const std::string& what, Render render);

    const LanguageLibrary& library_;
    PrinterDescriptions printers_;
    std::filesystem::path out_;
    DialogStage stage_;
    PictureSelection selection_;
    Filling filling_;
    // Filled once by run, before any step that loops over it.
    std::vector<Resource> resources_;
    Gallery gallery_;
    StatePictures states_;
    // By template number; the keys that name it are shown with its dialog.
    std::map<WORD, std::vector<std::string>> template_keys_;
    std::map<std::wstring, std::vector<std::string>> icon_rules_;  // by icon name
    // Templates that are pages of some sheet. render_sheets fills it; render_dialogs leaves these
    // out and take_inventory links them to the page's anchor.
    std::set<WORD> sheet_templates_;
    // Kept across all the tables, so that feature pictures of different sheets draw on one pool of
    // names.
    std::set<std::wstring> feature_stems_taken_;
    // Pictures and composed sheets that failed; run throws at its end unless this is 0.
    int failures_ = 0;
    bool folder_made_ = false;
};

// Makes the folder only when there is something to write, so a selection without a match leaves
// none behind. The result carries the picture's size and texts for the page and an empty error.
Rendering Preview::save(const Image& image, const std::wstring& file) {
    make_folder();
    write_png(image, (out_ / file).wstring());
    // One picture of a few is looked at on its own: its path is told.
    if (!selection_.everything()) print("wrote " + utf8((out_ / file).wstring()));
    return {Picture{file, image.width, image.height, image.texts}, {}};
}

// The picture is rendered before save is entered, so a failed rendering writes no file. Only a
// HostError turns into a Rendering with a message; any other exception ends the run.
template <typename Render>
Rendering Preview::attempt(const std::wstring& file, const std::string& what, Render render) {
    try {
        return save(render(), file);
    } catch (const HostError& error) {
        ++failures_;
        print_error("qxlang-host: " + what + ": " + error.what());
        return {std::nullopt, error.what()};
    }
}

void Preview::map_dialog_keys() {
    // A key may name a template that the library does not carry. Such templates are listed as
    // absent, with the keys that ask for them.
    template_keys_ = templates_named_by_keys(library_);
    for (const auto& [id, keys] : template_keys_)
        if (FindResourceW(library_.module(), MAKEINTRESOURCEW(id), RT_DIALOG) == nullptr)
            gallery_.absent_templates.push_back({id, keys});
}

void Preview::gather_facts() {
    auto language = library_.function<QX_PFN_GetLanguage>("GetLanguage");
    gallery_.library_file = std::filesystem::path(library_.path()).filename().wstring();
    gallery_.facts.push_back({"Library", gallery_.library_file});
    gallery_.facts.push_back({"GetLanguage", std::to_wstring(language())});
    wchar_t* text = nullptr;
    // With a buffer size of 0 LoadStringW copies nothing and stores a pointer to the string inside
    // the resource. That text has no terminator of its own, so the returned length has to bound
    // it.
    int length = LoadStringW(library_.module(), 1, reinterpret_cast<wchar_t*>(&text), 0);
    gallery_.facts.push_back({"String 1", std::wstring(text != nullptr ? text : L"", length > 0 ? length : 0)});
    std::span<const std::uint8_t> version = resource_bytes(library_.module(), RT_VERSION, MAKEINTRESOURCEW(1));
    if (!version.empty()) {
        // The version reader may write into the block it is given: a copy, not the resource.
        std::vector<std::uint8_t> copy(version.begin(), version.end());
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT size = 0;
        // The path of a single backslash asks for the fixed block at the root of the version
        // resource.
        if (VerQueryValueW(copy.data(), L"\\", reinterpret_cast<void**>(&fixed), &size) && fixed != nullptr) {
            // Each of the two numbers packs two parts in its high and low halves: 0x00060001 is
            // written as 6.1.
            gallery_.facts.push_back({"File version", std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                                                          std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                                                          std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
                                                          std::to_wstring(LOWORD(fixed->dwFileVersionLS))});
        }
    }
}

// A template that cannot be parsed gives an empty caption instead of an error, so gathering a
// sheet's pages goes on.
std::wstring template_caption(HMODULE module, WORD id) {
    std::span<const std::uint8_t> bytes = resource_bytes(module, RT_DIALOG, MAKEINTRESOURCEW(id));
    try {
        return parse_dialog_template(bytes).caption;
    } catch (const HostError&) {
        return {};
    }
}

namespace {

// The order in which a driver's UI shows its pages: the main printing page
// (the one with a page icon) first, the about page last, and the others in
// the order the tables name them.
void order_pages(std::vector<SheetPageFigure>& figures, std::vector<SheetPage>& pages) {
    // 0 for a page with an icon, 2 for the about page, 1 for the rest. The icon is checked first
    // and wins if a page has both.
    auto rank = [](const SheetPageFigure& page) {
        if (page.icon_id != 0) return 0;
        return std::find(page.keys.begin(), page.keys.end(), "QXPPAbout") != page.keys.end() ? 2 : 1;
    };
    // Indexes are sorted instead of the figures, so that both vectors get the same order and entry
    // i keeps describing the same page in each. Ranks 1, 2, 0, 1 give the order 2, 0, 3, 1; the
    // stable sort keeps equal ranks in table order.
    std::vector<std::size_t> order(figures.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return rank(figures[a]) < rank(figures[b]); });
    std::vector<SheetPageFigure> sorted_figures;
    std::vector<SheetPage> sorted_pages;
    for (std::size_t i : order) {
        // Moving out is fine here: the comparisons are over and each index occurs once.
        sorted_figures.push_back(std::move(figures[i]));
        sorted_pages.push_back(pages[i]);
    }
    figures = std::move(sorted_figures);
    pages = std::move(sorted_pages);
}

}  // namespace

namespace {

// "composed-ps-101-475": panel 475 in page 101 of the PostScript sheet.
std::wstring composed_stem(const std::string& file_prefix, const ComposedFigure& figure) {
    return L"composed-" + wide(file_prefix) + L"-" + std::to_wstring(figure.page) + L"-" + std::to_wstring(figure.panel);
}

}  // namespace

// For each dialog table this collects and orders the pages, compares them with earlier sheets,
// works out the composed and feature views, and picks what is wanted. One call to
// render_property_sheet then makes all pictures of the table, and the results are sorted back to
// their figures by index.
void Preview::render_sheets() {
    auto resource_of = library_.function<QX_PFN_GetDlgResource>("GetDlgResource");
    auto page_icon = library_.function<QX_PFN_GetPropSheetIconID>("GetPropSheetIconID");
    for (const DialogTable& table : dialog_tables()) {
        SheetFigure sheet;
        sheet.label = table.label;
        std::vector<SheetPage> pages;
        for (const DialogKey& key : dialog_keys()) {
            if (key.kind != KeyKind::page) continue;
            WORD id = resource_of(table.pcl, table.alternate, key.key, nullptr);
            if (id == 0 || FindResourceW(library_.module(), MAKEINTRESOURCEW(id), RT_DIALOG) == nullptr) continue;
            // Several keys can lead to the same template; it then stays one page that lists all of
            // them.
            auto known = std::find_if(sheet.pages.begin(), sheet.pages.end(), [&](const SheetPageFigure& p) { return p.template_id == id; });
            if (known == sheet.pages.end()) {
                sheet.pages.push_back({id, template_caption(library_.module(), id), {}, 0, {}});
                pages.push_back({id, 0});
                // Taken anew, since push_back may have moved the elements and the iterator pointed
                // at the end anyway.
                known = std::prev(sheet.pages.end());
            }
            known->keys.push_back(utf8(key.key));
            auto icon = WORD(page_icon(key.key));
            // The first key with an icon that the library really carries decides; later keys do
            // not replace it.
            if (known->icon_id == 0 && icon != 0 &&
                FindResourceW(library_.module(), MAKEINTRESOURCEW(icon), RT_GROUP_ICON) != nullptr) {
                known->icon_id = icon;
                // pages runs parallel to sheet.pages, so the distance from the beginning is the
                // index in both.
                pages[std::size_t(known - sheet.pages.begin())].icon_id = icon;
            }
        }
        // Has to come before the composed views are asked for: they refer to pages by position in
        // this order.
        order_pages(sheet.pages, pages);
        for (const SheetFigure& earlier : gallery_.sheets) {
            bool same = earlier.pages.size() == sheet.pages.size() &&
                        std::equal(earlier.pages.begin(), earlier.pages.end(), sheet.pages.begin(),
                                   [](const SheetPageFigure& a, const SheetPageFigure& b) {
                                       return a.template_id == b.template_id && a.icon_id == b.icon_id;
                                   });
            // Compares only with sheets that are not repeats themselves, so same_as always names
            // the sheet that holds the pictures and never leads through a chain. The order of the
            // pages counts, as do their icons.
            if (same && earlier.same_as.empty()) {
                sheet.same_as = earlier.label;
                break;
            }
        }
        for (const SheetPageFigure& page : sheet.pages) sheet_templates_.insert(page.template_id);
        // The pages composed as the user sees them, for the first table of
        // each pair: the alternate tables name the same panels.
        ComposedSheet composed{table.label, table.file_prefix, {}, {}};
        std::vector<SheetView> views;
        if (table.alternate == 0) {
            try {
                std::vector<std::uint16_t> page_ids;
                for (const SheetPage& page : pages) page_ids.push_back(page.template_id);
                for (const qx::compose::ComposedView& view :
                     qx::compose::composed_views(library_.module(), table.pcl, table.alternate, page_ids)) {
                    ComposedFigure figure{pages[view.page].template_id, sheet.pages[view.page].caption,
                                          view.own().panel, {}, view.own().keys, {}};
                    // Takes every panel but the last: three panels give two fixed ones, a single
                    // panel none. Writing i + 1 on the left avoids subtracting from an unsigned
                    // size of 0.
                    for (std::size_t i = 0; i + 1 < view.panels.size(); ++i) figure.fixed_panels.push_back(view.panels[i].panel);
                    SheetView shown{view.page, {}, {}};
                    for (const qx::compose::ShownPanel& panel : view.panels) shown.panels.push_back({panel.panel, panel.placeholder});
                    composed.views.push_back(std::move(figure));
                    views.push_back(std::move(shown));
                }
            } catch (const qx::compose::CompositionError& error) {
                // The message is kept with the composed sheet; the plain pages of the table are
                // still pictured.
                ++failures_;
                composed.error = error.what();
                print_error(std::string("qxlang-host: composed views of ") + table.label + ": " + error.what());
            }
        }
        // The pictures to make: every page of a sheet unlike the earlier ones,
        // every composed view; or those of them that the selection wants.
        std::vector<std::size_t> pictured_pages;
        std::vector<bool> saved_pages;  // false: on screen only for the pictures of its states
        if (sheet.same_as.empty()) {
            for (std::size_t i = 0; i < pages.size(); ++i) {
                std::wstring id = std::to_wstring(pages[i].template_id);
                // Asked even for pages that states_ may want anyway, because the call also records
                // that the selection matched something.
                bool wanted = selection_.wants({L"sheet-" + wide(table.file_prefix) + L"-" + id}, {id});
                if (wanted || states_.wanted_in(table.file_prefix, pages[i].template_id, {pages[i].template_id})) {
                    pictured_pages.push_back(i);
                    // One entry for each of pictured_pages: a page can be needed on screen for its
                    // states without having a picture of its own saved.
                    saved_pages.push_back(wanted);
                }
            }
        }
        // The printing page with each feature chosen in its tree (states/tree_features.h).
        FeaturePlan features;
        // Without composed views there is no tree to choose in, so the plan stays empty. That is
        // so for the alternate tables.
        if (!composed.views.empty())
            features = plan_feature_views(library_, printer(table.pcl), table.label, table.file_prefix, composed.views, views);
        std::vector<std::size_t> pictured_views;  // composed views, then feature views past views.size()
        std::vector<SheetView> wanted_views;
        std::vector<bool> saved_views;  // false: on screen only for the pictures of its states
        for (std::size_t i = 0; i < views.size(); ++i) {
            const ComposedFigure& figure = composed.views[i];
            // The numbers of the page, its panel and the fixed panels all count as names of the
            // view, so selecting 5007 makes every composed view in which template 5007 takes part.
            std::vector<std::wstring> shown{std::to_wstring(figure.page), std::to_wstring(figure.panel)};
            std::vector<WORD> templates{figure.page, figure.panel};
            for (WORD fixed : figure.fixed_panels) shown.push_back(std::to_wstring(fixed));
            templates.insert(templates.end(), figure.fixed_panels.begin(), figure.fixed_panels.end());
            bool wanted = selection_.wants({composed_stem(table.file_prefix, figure)}, shown);
            if (wanted || selection_.everything() || states_.wanted_in(table.file_prefix, figure.page, templates)) {
                pictured_views.push_back(i);
                wanted_views.push_back(views[i]);
                saved_views.push_back(wanted);
            }
        }
        std::vector<std::wstring> feature_stems;
        for (std::size_t i = 0; i < features.added.size(); ++i) {
            const FeatureFigure& figure = features.added_figures[i];
            // A stem is taken for each added feature, wanted or not, so feature_stems[i] always
            // belongs to features.added[i].
            feature_stems.push_back(feature_stem(table.file_prefix, figure.page, wide(figure.keyword), feature_stems_taken_));
            std::vector<WORD> templates{figure.page};
            for (const PanelPlacement& panel : features.added[i].panels) templates.push_back(panel.template_id);
            // No templates are passed: a feature picture is selected by its own stem, not by a
            // template it happens to show.
            bool wanted = selection_.wants({feature_stems.back()});
            if (wanted || states_.wanted_in(table.file_prefix, figure.page, templates)) {
                // Feature views are numbered on from the composed ones: with 12 composed views,
                // feature 3 becomes 15. The captions and the saving below undo this.
                pictured_views.push_back(views.size() + i);
                wanted_views.push_back(features.added[i]);
                saved_views.push_back(wanted);
            }
        }
        // These features need no picture of their own, so they are listed only when the whole
        // gallery is made.
        if (selection_.everything())
            for (FeatureFigure& figure : features.shown_in_composed) gallery_.features.push_back(std::move(figure));
        // A sheet without pages, or with nothing to picture, is never put on screen.
        if ((!pictured_pages.empty() || !wanted_views.empty()) && !pages.empty()) {
            try {
                std::wstring caption = L"QXLANG \u2014 " + wide(table.label);
                auto states = [&](const LiveView& live) {
                    // For a bare page live.view is the page's index in the sheet. Otherwise it is
                    // a position in wanted_views, which pictured_views turns into the combined
                    // number, and from that comes the caption of a composed or a feature view.
                    std::size_t view = live.bare_page ? 0 : pictured_views[live.view];
                    const std::wstring& page_caption = live.bare_page        ? sheet.pages[live.view].caption
                                                       : view < views.size() ? composed.views[view].page_caption
                                                                             : features.added_figures[view - views.size()].page_caption;
                    states_.view_shown(table.label, table.file_prefix, page_caption, live);
                };
                // Puts the sheet up once for everything wanted. Its pictures are matched by
                // position below: pages to pictured_pages, views to wanted_views.
                SheetPictures pictures = render_property_sheet(library_.module(), caption, pages, pictured_pages, wanted_views,
                                                               filling_.for_table(table.pcl), states);
                for (std::size_t i = 0; i < pictures.pages.size(); ++i) {
                    if (!saved_pages[i]) continue;
                    std::size_t page = pictured_pages[i];
                    std::wstring file = L"sheet-" + wide(table.file_prefix) + L"-" + std::to_wstring(pages[page].template_id) + L".png";
                    sheet.pages[page].rendering = save(pictures.pages[i], file);
                }
                for (std::size_t i = 0; i < pictures.views.size(); ++i) {
                    if (!saved_views[i]) continue;
                    // The subtraction wraps round for a composed view, whose number is below
                    // views.size(); the result is used only once the condition has shown that it
                    // is a feature view.
                    if (std::size_t added = pictured_views[i] - views.size(); pictured_views[i] >= views.size()) {
                        FeatureFigure& figure = features.added_figures[added];
                        figure.rendering = save(pictures.views[i], feature_stems[added] + L".png");
                        gallery_.features.push_back(std::move(figure));
                        continue;
                    }
                    ComposedFigure& figure = composed.views[pictured_views[i]];
                    figure.rendering = save(pictures.views[i], composed_stem(table.file_prefix, figure) + L".png");
                }
            } catch (const HostError& error) {
                ++failures_;
                // A sheet that repeats an earlier one shows no pages of its own, so its failure is
                // told with the composed views only. Pictures saved before the error keep their
                // renderings.
                if (sheet.same_as.empty()) sheet.error = error.what();
                composed.error = error.what();
                print_error(std::string("qxlang-host: property sheet ") + table.label + ": " + error.what());
            }
        }
        // Tables that gave neither views nor an error, the alternate ones among them, add no
        // composed sheet.
        if (!composed.views.empty() || !composed.error.empty()) gallery_.composed.push_back(std::move(composed));
        gallery_.sheets.push_back(std::move(sheet));
    }
}

// Draws the dialogs that are not pages of a sheet, which is why render_sheets must have run first.
// Panels shown inside composed views are still drawn here on their own.
void Preview::render_dialogs() {
    for (const Resource& resource : resources_) {
        if (resource.type != ResourceName(RT_DIALOG)) continue;
        if (resource.name.is_number() && sheet_templates_.contains(resource.name.number)) continue;
        DialogFigure figure{resource.name, {}, {}, {}};
        // A template that no key names gets an empty list.
        if (resource.name.is_number()) figure.named_by = template_keys_[resource.name.number];
        std::string what = "dialog " + utf8(resource.name.display());
        std::wstring stem = L"dialog-" + resource.name.display();
        // 0 stands for a template with a text name, which has no number to look its states up by.
        WORD id = resource.name.is_number() ? resource.name.number : 0;
        auto states = [&](HWND window, const Image& picture) { states_.dialog_shown(id, window, picture); };
        if (!selection_.wants({stem}, {resource.name.display()})) {
            // On screen only for a picture of one of its states.
            if (id != 0 && states_.wanted_in_dialog(id)) {
                try {
                    // The returned picture is dropped: the dialog is shown only so that the
                    // callback can take its states while the window exists.
                    stage_.render(resource.bytes, parse_dialog_template(resource.bytes), id, states);
                } catch (const HostError& error) {
                    ++failures_;
                    print_error("qxlang-host: " + what + ": " + error.what());
                }
            }
            continue;
        }
        figure.rendering = attempt(stem + L".png", what, [&] {
            // Stored in the figure before rendering, so the parsed template is there for the page
            // even when the picture fails.
            figure.dialog = parse_dialog_template(resource.bytes);
            return stage_.render(resource.bytes, figure.dialog, id, states);
        });
        gallery_.dialogs.push_back(std::move(figure));
    }
}

namespace {

std::wstring folded(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
    return text;
}

// The stem of a keyword's sheet: the keyword without its asterisk. Keywords
// that differ only in letter case (the tables have such) would share a file
// where names do not tell case apart; the later ones are numbered.
std::string family_stem(const std::wstring& keyword, std::set<std::wstring>& taken) {
    // The asterisk goes only from the beginning; any other character outside letters, digits and
    // the underscore turns into an underscore below.
    std::wstring name = keyword.starts_with(L"*") ? keyword.substr(1) : keyword;
    for (wchar_t& c : name)
        if (!((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_')) c = L'_';
    std::wstring stem = name;
    // The insert doubles as the test. With Tray and then TRAY, tray is already taken, so the
    // second tries TRAY-2; the set holds folded names, while the stem keeps its own case.
    for (int n = 2; !taken.insert(folded(stem)).second; ++n) stem = name + L"-" + std::to_wstring(n);
    return "family-" + utf8(stem);
}

}  // namespace

void Preview::render_icon_families() {
    gallery_.family_ground = family_ground();
    std::set<std::wstring> taken;
    for (const wchar_t* keyword : icon_keywords()) {
        // Made before the selection is asked, so that a keyword gets the same number in a
        // selection as in the whole gallery.
        std::string stem = family_stem(keyword, taken);
        if (!selection_.wants({wide(stem)})) continue;
        // Done outside attempt: a library without GetIconResourceTable stops the run instead of
        // failing keyword by keyword.
        IconFamilyFigure figure{gather_icon_family(library_, keyword), stem, {}};
        figure.rendering = attempt(wide(figure.anchor) + L".png", "icon family " + utf8(keyword),
                                   [&] { return draw_icon_family(library_.module(), figure.family); });
        gallery_.families.push_back(std::move(figure));
    }
}

// One figure for each icon group, holding one picture for each image in the group's directory. An
// error in the directory ends that group alone; an error in an image ends only that image.
void Preview::render_icons() {
    for (const Resource& resource : resources_) {
        if (resource.type != ResourceName(RT_GROUP_ICON)) continue;
        IconFigure figure{resource.name, {}, icon_rules_[resource.name.display()]};
        std::string what = "icon " + utf8(resource.name.display());
        try {
            std::vector<DirectoryEntry> entries = read_group_directory(resource.bytes, false);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                IconImageFigure image{entries[i], {}, {}};
                std::wstring stem = L"icon-" + resource.name.display() + L"-" + std::to_wstring(i + 1);
                // The group's anchor selects all its images, the numbered stem just one: icon-429
                // against icon-429-2. The numbers start at 1.
                if (!selection_.wants({wide(anchor_of("icon", resource.name)), stem})) continue;
                image.rendering = attempt(stem + L".png", what, [&] {
                    std::span<const std::uint8_t> bytes = resource_bytes(library_.module(), RT_ICON, MAKEINTRESOURCEW(image.entry.image_id));
                    if (bytes.empty()) throw HostError("no icon image " + std::to_string(image.entry.image_id));
                    // Read before rendering, so the page can state the format of an image that
                    // fails to draw.
                    image.format = read_image_format(bytes);
                    return render_icon_image(bytes, image.format);
                });
                figure.images.push_back(std::move(image));
            }
        } catch (const HostError& error) {
            ++failures_;
            print_error("qxlang-host: " + what + ": " + error.what());
        }
        // The whole gallery lists a group even when none of its images could be read; a selection
        // keeps only groups with an image it asked for.
        if (selection_.everything() || !figure.images.empty()) gallery_.icons.push_back(std::move(figure));
    }
}

// Unlike icons, each image of a cursor group becomes a figure of its own, since each carries its
// own hot spot.
void Preview::render_cursors() {
    for (const Resource& resource : resources_) {
        if (resource.type != ResourceName(RT_GROUP_CURSOR)) continue;
        std::string what = "cursor " + utf8(resource.name.display());
        try {
            std::vector<DirectoryEntry> entries = read_group_directory(resource.bytes, true);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                CursorFigure figure{resource.name, entries[i], {}, {}, {}};
                std::wstring stem = L"cursor-" + resource.name.display() + L"-" + std::to_wstring(i + 1);
                if (!selection_.wants({wide(anchor_of("cursor", resource.name)), stem})) continue;
                figure.rendering = attempt(stem + L".png", what, [&] {
                    std::span<const std::uint8_t> bytes = resource_bytes(library_.module(), RT_CURSOR, MAKEINTRESOURCEW(figure.entry.image_id));
                    if (bytes.size() < 4) throw HostError("no cursor image " + std::to_string(figure.entry.image_id));
                    // A cursor image begins with its hot spot, two 16-bit numbers, and the bitmap
                    // header follows those 4 bytes. The renderer gets the whole resource, because
                    // it also reads the hot spot.
                    figure.format = read_image_format(bytes.subspan(4));
                    RenderedCursor cursor = render_cursor_image(bytes, figure.format);
                    figure.hot_spot = cursor.hot_spot;
                    return cursor.image;
                });
                gallery_.cursors.push_back(std::move(figure));
            }
        } catch (const HostError& error) {
            ++failures_;
            print_error("qxlang-host: " + what + ": " + error.what());
        }
    }
}

void Preview::render_bitmaps() {
    for (const Resource& resource : resources_) {
        if (resource.type != ResourceName(RT_BITMAP)) continue;
        BitmapFigure figure{resource.name, {}, {}};
        std::wstring stem = L"bitmap-" + resource.name.display();
        if (!selection_.wants({stem})) continue;
        // The format is read from the resource's bytes, while the picture is loaded from the
        // library by name.
        figure.rendering = attempt(stem + L".png", "bitmap " + utf8(resource.name.display()), [&] {
            figure.format = read_bitmap_format(resource.bytes);
            return render_bitmap(library_.module(), resource.name);
        });
        gallery_.bitmaps.push_back(std::move(figure));
    }
}

void Preview::read_strings() {
    for (const Resource& resource : resources_) {
        if (resource.type == ResourceName(RT_MANIFEST)) {
            gallery_.manifest = wide(std::string_view(reinterpret_cast<const char*>(resource.bytes.data()), resource.bytes.size()));
            continue;
        }
        if (resource.type != ResourceName(RT_STRING) || !resource.name.is_number()) continue;
        // A block holds 16 counted strings; block n starts at string 16 (n - 1).
        std::size_t at = 0;
        // Ends early when fewer than 2 bytes are left, so a shortened block gives the strings it
        // still holds.
        for (unsigned entry = 0; entry < 16 && at + 2 <= resource.bytes.size(); ++entry) {
            WORD count;
            std::memcpy(&count, resource.bytes.data() + at, 2);
            at += 2;
            std::wstring text(count, L'\0');
            // Copies no more than the resource has left. A string cut off by the end keeps its
            // stated length, with zeros in place of the rest; at cannot be past the end here, as
            // the loop's condition left room for the count.
            std::memcpy(text.data(), resource.bytes.data() + at, std::min<std::size_t>(count * 2u, resource.bytes.size() - at));
            at += count * 2u;
            // A count of 0 marks an unused number and is left out. Entry 3 of block 63 is string
            // 62 * 16 + 3 = 995.
            if (count != 0) gallery_.strings.push_back({(resource.name.number - 1u) * 16u + entry, text, {}});
        }
    }
}

// Runs after the pictures are made, since the rows of single icon and cursor images find their
// anchors through the figures in gallery_. A type that no branch handles keeps an empty anchor.
void Preview::take_inventory() {
    for (const Resource& resource : resources_) {
        InventoryRow row;
        row.type = type_label(resource.type);
        row.name = resource.name.display();
        row.language = resource.language;
        row.size = resource.bytes.size();
        row.key = utf8(resource.type.display()) + "-" + utf8(resource.name.display());
        const ResourceName& type = resource.type;
        if (type == ResourceName(RT_DIALOG)) {
            // Follows the same test as render_dialogs: a template used as a sheet's page has its
            // figure there and not among the dialogs.
            row.anchor = resource.name.is_number() && sheet_templates_.contains(resource.name.number)
                             ? anchor_of("page", resource.name)
                             : anchor_of("dialog", resource.name);
        } else if (type == ResourceName(RT_GROUP_ICON)) {
            row.anchor = anchor_of("icon", resource.name);
        } else if (type == ResourceName(RT_GROUP_CURSOR)) {
            row.anchor = anchor_of("cursor", resource.name);
        } else if (type == ResourceName(RT_BITMAP)) {
            row.anchor = anchor_of("bitmap", resource.name);
        } else if (type == ResourceName(RT_STRING)) {
            row.anchor = "strings";
        } else if (type == ResourceName(RT_VERSION)) {
            row.anchor = "facts";
        } else if (type == ResourceName(RT_MANIFEST)) {
            row.anchor = "manifest";
        } else if (type == ResourceName(RT_ICON)) {
            // Image numbers are looked up in the groups' directories. If several groups share an
            // image, the last one gives the anchor.
            for (const IconFigure& icon : gallery_.icons)
                for (const IconImageFigure& image : icon.images)
                    if (resource.name.is_number() && image.entry.image_id == resource.name.number) row.anchor = anchor_of("icon", icon.name);
        } else if (type == ResourceName(RT_CURSOR)) {
            for (const CursorFigure& cursor : gallery_.cursors)
                if (resource.name.is_number() && cursor.entry.image_id == resource.name.number) row.anchor = anchor_of("cursor", cursor.name);
        }
        gallery_.inventory.push_back(std::move(row));
    }
}

// The page of a selection shows what was pictured, and the figures that
// could not be (with why); the rest of the edition stays out of it.
void Preview::keep_selected() {
    auto unasked = [](const auto& figure) { return !figure.rendering.attempted(); };
    // Views go first and sheets after them, because a sheet is dropped only when nothing is left
    // in it and it has no error. Icons, cursors, bitmaps and features need no pass here: they were
    // added only when wanted.
    for (ComposedSheet& sheet : gallery_.composed) std::erase_if(sheet.views, unasked);
    std::erase_if(gallery_.composed, [](const ComposedSheet& sheet) { return sheet.views.empty() && sheet.error.empty(); });
    for (SheetFigure& sheet : gallery_.sheets) std::erase_if(sheet.pages, unasked);
    std::erase_if(gallery_.sheets, [](const SheetFigure& sheet) {
        return !sheet.same_as.empty() || (sheet.pages.empty() && sheet.error.empty());
    });
    std::erase_if(gallery_.dialogs, unasked);
    gallery_.absent_templates.clear();
    std::erase_if(gallery_.families, unasked);
    gallery_.strings.clear();
    gallery_.manifest.clear();
    gallery_.inventory.clear();
}

// Pictures of an earlier run would outlive resources that the edition has
// since dropped; only files of the gallery's own naming are removed, the page
// of an earlier selection among them.
void Preview::remove_earlier_gallery() {
    // Has to name the beginning of every picture file that a run can write; a kind left out would
    // stay behind from run to run.
    static const wchar_t* const kPrefixes[] = {L"composed-", L"dialog-", L"sheet-", L"family-", L"icon-", L"cursor-", L"bitmap-",
                                                L"feature-", L"dropdown-", L"message-", L"tooltip-"};
    for (const auto& entry : std::filesystem::directory_iterator(out_)) {
        std::wstring file = entry.path().filename().wstring();
        bool ours = file == L"index.html" || file == kSelectionPage ||
                    (entry.path().extension() == L".png" &&
                     std::any_of(std::begin(kPrefixes), std::end(kPrefixes), [&](const wchar_t* p) { return file.starts_with(p); }));
        // A folder that happens to bear such a name is left alone.
        if (ours && entry.is_regular_file()) std::filesystem::remove(entry.path());
    }
}

void Preview::make_folder() {
    if (folder_made_) return;
    std::error_code error;
    std::filesystem::create_directories(out_, error);
    // The check on the folder itself decides, not the error code, so a folder that exists already
    // is fine.
    if (!std::filesystem::is_directory(out_)) throw HostError("cannot create the folder " + utf8(out_.wstring()));
    folder_made_ = true;
}

// The steps share members and depend on this order. Rendering comes before the inventory, and the
// page is written last, when all figures are in place.
void Preview::run() {
    // A selection adds its pictures to the gallery and leaves the rest as it
    // was; one that matches nothing writes nothing.
    if (selection_.everything()) {
        // The folder must exist before the clean-up, since listing a missing one throws.
        make_folder();
        remove_earlier_gallery();
    }
    resources_ = enumerate_resources(library_.module());
    map_dialog_keys();
    icon_rules_ = icons_named_by_rules(library_);
    gather_facts();
    render_sheets();
    render_dialogs();
    states_.render_messages();
    states_.finish();
    render_icon_families();
    render_icons();
    render_cursors();
    render_bitmaps();
    read_strings();
    take_inventory();
    // Can be judged only now that every step has offered its pictures. It stands before the page
    // is written, so a name without a match leaves no file.
    if (!selection_.matched()) throw HostError(selection_.no_match_message());
    if (!selection_.everything()) keep_selected();
    else account_for_texts(gallery_, resources_, out_);
    std::filesystem::path page = out_ / (selection_.everything() ? L"index.html" : kSelectionPage);
    make_folder();
    write_gallery(gallery_, page.wstring());
    print("wrote " + utf8(page.wstring()));
    // Thrown after the page is complete, so the user can open it and read the reasons next to the
    // figures.
    if (failures_ != 0)
        throw HostError(std::to_string(failures_) + " pictures could not be made; " + utf8(page.filename().wstring()) + " says which");
}

}  // namespace

void run_preview(const LanguageLibrary& library, const PreviewRequest& request) {
    // The sheets and dialogs are shown from this thread, so it enters a single-threaded apartment.
    // A thread that has COM already in the same mode passes, as S_FALSE is no failure.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) throw HostError("cannot initialise COM");
    // The platform's own parts of the pictures in the library's language: the
    // sheet's buttons take the edition's words, dates and numbers its formats.
    PictureLocale locale = locale_for(library_language(library.module()));
    ButtonWords words = button_words_of(library, request);
    locale.ok = words.ok;
    locale.cancel = words.cancel;
    locale.apply = words.apply;
    // Set before the locale is moved away in the next statement.
    SetThreadUILanguage(locale.language);
    set_picture_locale(std::move(locale));
    // Registers the window classes of the common controls; a dialog that uses one fails to open if
    // its class is unknown.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES |
                                                        ICC_COOL_CLASSES | ICC_INTERNET_CLASSES | ICC_PAGESCROLLER_CLASS |
                                                        ICC_NATIVEFNTCTL_CLASS | ICC_STANDARD_CLASSES | ICC_LINK_CLASS};
    InitCommonControlsEx(&controls);
    // FR_PRIVATE keeps the fonts to this process, and they go away with it. They have to be added
    // before the first picture is drawn.
    for (const std::wstring& font : request.private_fonts)
        if (AddFontResourceExW(font.c_str(), FR_PRIVATE, nullptr) == 0) throw HostError("cannot add the font " + utf8(font));
    // Read and checked first: a fault in a description stops the host
    // before it has written anything.
    PrinterDescriptions printers =
        read_printer_descriptions(request.postscript_printer, request.pcl_printer, library);
    // The temporary is destroyed at the end of this statement, so its stage and windows are gone
    // before COM is closed.
    Preview(library, request, std::move(printers)).run();
    CoUninitialize();
}

}  // namespace qxhost
