// The states a user meets, in the gallery that `qxlang-host preview` made
// (host-preview/ beside this program): every message string of the library
// in a message box with the edition's button words, every tooltip string over
// a control, every combo box of every template with its list open. What a
// picture shows is read from the texts that the host read back from the live
// windows, which the page lists under the picture.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "edition_under_test.h"
#include "gallery_page.h"
#include "loaded_library.h"
#include "module_resources.h"
#include "png_file.h"
#include "state_strings.h"
#include "test_text.h"
#include "dialog_template.h"
#include "printer_description.h"

namespace qx::test {
namespace {

std::wstring gallery_file(const std::wstring& name) { return beside_program((L"host-preview\\" + name).c_str()); }

const GalleryPage& page() {
    static GalleryPage gallery = [] {
        GalleryPage read;
        if (!read_gallery_page(gallery_file(L"index.html"), &read)) ADD_FAILURE() << "no host-preview/index.html";
        return read;
    }();
    return gallery;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// The figure of a picture, from its id to its end; empty when the page has
// none. Its picture must be there and show more than one colour.
std::string figure(const std::string& stem) {
    std::size_t at = page().html.find("<figure id=\"" + stem + "\"");
    if (at == std::string::npos) return {};
    std::string html = page().html.substr(at, page().html.find("</figure>", at) - at);
    PngFile png;
    EXPECT_TRUE(read_png(gallery_file(std::wstring(stem.begin(), stem.end()) + L".png"), &png)) << stem << ".png";
    bool drawn = false;
    for (std::uint32_t pixel : png.pixels) drawn = drawn || pixel != png.pixels.front();
    EXPECT_TRUE(drawn) << stem << ".png is blank";
    return html;
}

// The texts a figure lists: {class, text} for each row (the text in the
// edition's language where the page says so).
std::vector<std::pair<std::string, std::string>> texts_of(const std::string& html) {
    static const std::regex row(R"re(<tr><td>-?\d+</td><td>([^<]*)</td><td(?: lang="[^"]*")?>([^<]*)</td></tr>)re");
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::sregex_iterator it(html.begin(), html.end(), row), end; it != end; ++it) texts.push_back({(*it)[1], (*it)[2]});
    return texts;
}

std::string library_string(unsigned id) {
    const wchar_t* text = nullptr;
    int length = LoadStringW(library(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? narrow(std::wstring_view(text, std::size_t(length))) : std::string();
}

// The platform would label the buttons in its own language: each one must
// carry the edition's word for OK or Cancel, and the text must be the
// library's (filled where it is a format string).
TEST(GalleryStates, ShowsEveryMessageInAMessageBoxWithTheEditionsButtons) {
    const std::set<std::string> words{escaped(narrow(std::wstring_view(edition().ok))),
                                      escaped(narrow(std::wstring_view(edition().cancel)))};
    for (unsigned id : kMessageStrings) {
        SCOPED_TRACE("message " + std::to_string(id));
        std::string html = figure("message-" + std::to_string(id));
        ASSERT_FALSE(html.empty()) << "no picture";
        int buttons = 0;
        bool text_shown = false;
        std::string text = escaped(library_string(id));
        ASSERT_FALSE(text.empty());
        for (const auto& [window_class, shown] : texts_of(html)) {
            if (window_class == "Button") {
                ++buttons;
                EXPECT_TRUE(words.contains(shown)) << "a button says " << shown;
            }
            if (window_class == "Static")
                text_shown = text.find('%') != std::string::npos ? !shown.empty() && shown.find("%1") == std::string::npos
                                                                : shown == text;
        }
        EXPECT_GE(buttons, 1);
        EXPECT_TRUE(text_shown) << "the message box does not say " << text;
    }
}

TEST(GalleryStates, ShowsEveryTooltipOverItsPage) {
    for (unsigned id : kTooltipStrings) {
        SCOPED_TRACE("tooltip " + std::to_string(id));
        std::string html = figure("tooltip-" + std::to_string(id));
        ASSERT_FALSE(html.empty()) << "no picture";
        std::vector<std::pair<std::string, std::string>> texts = texts_of(html);
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::pair<std::string, std::string>("tooltips_class32", escaped(library_string(id)))),
                  texts.end())
            << "the tooltip does not say " << library_string(id);
    }
}

// Each combo box of each template, open in some page or dialog that shows
// it, with the items it holds listed; or, where the user cannot open it
// (empty or disabled wherever it shows), listed as such.
TEST(GalleryStates, ShowsEveryComboBoxWithItsListOpen) {
    std::set<std::pair<unsigned, int>> pictured, not_opened;
    static const std::regex closed(R"re(<li data-template="(\d+)" data-control="(\d+)">[^<]*not opened: [^<]+</li>)re");
    for (std::sregex_iterator it(page().html.begin(), page().html.end(), closed), end; it != end; ++it)
        not_opened.insert({unsigned(std::stoul((*it)[1])), std::stoi((*it)[2])});
    static const std::regex stem(R"re(<figure id="dropdown-(?:[a-z-]+-\d+-)?(\d+)-(\d+)")re");
    for (std::sregex_iterator it(page().html.begin(), page().html.end(), stem), end; it != end; ++it) {
        pictured.insert({unsigned(std::stoul((*it)[1])), std::stoi((*it)[2])});
        std::string html = page().html.substr(std::size_t(it->position()), page().html.find("</figure>", std::size_t(it->position())) - std::size_t(it->position()));
        bool listed = false;
        for (const auto& [window_class, shown] : texts_of(html)) listed = listed || window_class == "ComboLBox";
        EXPECT_TRUE(listed) << (*it)[0] << ": no item of the open list";
    }
    int combos = 0;
    for (const qx::res::Resource& resource : qx::res::enumerate_resources(library())) {
        if (resource.type != qx::res::ResourceName(RT_DIALOG) || !resource.name.is_number()) continue;
        qx::dlg::DialogTemplate dialog;
        ASSERT_TRUE(qx::dlg::parse_dialog_template(resource.bytes.data(), resource.bytes.size(), dialog));
        for (const qx::dlg::DialogItem& item : dialog.items) {
            if (!item.window_class.is_ordinal || item.window_class.ordinal != 0x0085) continue;
            ++combos;
            std::pair<unsigned, int> combo{resource.name.number, item.signed_id()};
            EXPECT_NE(pictured.contains(combo), not_opened.contains(combo))
                << "combo box " << item.signed_id() << " of template " << resource.name.number
                << (pictured.contains(combo) ? " is pictured open and listed as not opened" : " is never pictured open");
        }
    }
    EXPECT_GT(combos, 0);
}

// An option's name as a list shows it: its number in place of %1.
std::string option_name(const qxhost::DescribedOption& option) {
    if (option.name_string == 0) return narrow(option.keyword);
    std::string name = library_string(option.name_string);
    if (std::size_t at = name.find("%1"); at != std::string::npos && !option.name_argument.empty())
        name.replace(at, 2, narrow(option.name_argument));
    for (std::size_t at = name.find("%%"); at != std::string::npos; at = name.find("%%", at + 1)) name.erase(at, 1);
    return name;
}

// Every feature of each sample printer (its tree lists them all) chosen in
// the tree of its sheet's printing page: in a picture of its own, or in the
// composed picture of its panel, which the page then links to; opened there,
// with every one of its options in view under it.
TEST(GalleryStates, ShowsEveryFeatureChosenInTheTree) {
    static const std::regex chosen(R"re(<(?:figure id="([^"]+)"|li) data-sheet="([a-z-]+)" data-keyword="([^"]+)">(?:<a href="#([^"]+)">)?)re");
    std::set<std::pair<std::string, std::string>> shown;
    std::map<std::pair<std::string, std::string>, std::string> picture_of;
    for (std::sregex_iterator it(page().html.begin(), page().html.end(), chosen), end; it != end; ++it) {
        std::string sheet = (*it)[2], keyword = (*it)[3];
        EXPECT_TRUE(shown.insert({sheet, keyword}).second) << keyword << " chosen twice in " << sheet;
        std::string target = (*it)[1].matched ? std::string((*it)[1]) : std::string((*it)[4]);
        picture_of[{sheet, keyword}] = target;
        PngFile png;
        EXPECT_TRUE(read_png(gallery_file(std::wstring(target.begin(), target.end()) + L".png"), &png)) << target;
    }
    for (const auto& [sheet, file] : {std::pair{"ps", L"printers\\qixing-ps.toml"}, std::pair{"pcl", L"printers\\qixing-pcl.toml"}}) {
        qxhost::PrinterDescription printer = qxhost::read_printer_description(beside_program(file));
        ASSERT_FALSE(printer.features.empty());
        for (const qxhost::DescribedFeature& feature : printer.features) {
            if (!feature.in_tree) continue;  // a driver setting of a dialog: no item of the tree
            EXPECT_TRUE(shown.contains({sheet, escaped(narrow(feature.keyword))}))
                << narrow(feature.keyword) << " is never chosen in the tree of " << sheet;
            auto target = picture_of.find({sheet, escaped(narrow(feature.keyword))});
            if (target == picture_of.end()) continue;
            std::string html = figure(target->second);
            std::set<std::string> in_tree;
            for (const auto& [window_class, text] : texts_of(html))
                if (window_class == "SysTreeView32") in_tree.insert(text);
            for (const qxhost::DescribedOption& option : feature.options)
                EXPECT_TRUE(in_tree.contains(escaped(option_name(option))))
                    << target->second << ": the tree does not list option " << narrow(option.keyword) << " ("
                    << option_name(option) << ") of " << narrow(feature.keyword);
        }
    }
}

}  // namespace
}  // namespace qx::test
