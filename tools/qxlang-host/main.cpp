// qxlang-host: a sample host of the language library. It loads the library by
// path and calls it the way the driver's user interface does, then reports
// the answers, resolves option icons, or renders the whole edition.
#include <windows.h>

#include <exception>
#include <string>
#include <vector>

#include "command_line.h"
#include "host_error.h"
#include "icons_report.h"
#include "library_binding.h"
#include "preview.h"
#include "printer_description.h"
#include "queries.h"
#include "text.h"

namespace qxhost {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

int run(const Invocation& invocation) {
    if (std::holds_alternative<HelpRequest>(invocation.request)) {
        print(kUsage);
        return 0;
    }
    LanguageLibrary library(invocation.library_path.value_or(library_beside_program()));
    std::visit(Overloaded{
                   [&](const DialogQuery& q) { run_dialog_query(library, q); },
                   [&](const PageQuery& q) { run_page_query(library, q); },
                   [&](const BidiQuery& q) { run_bidi_query(library, q); },
                   [&](const LanguageQuery&) { run_language_query(library); },
                   [&](const IconsRequest& r) { run_icons(library, r); },
                   [&](const PreviewRequest& r) { run_preview(library, r); },
                   [&](const HelpRequest&) {},
               },
               invocation.request);
    return 0;
}

}  // namespace
}  // namespace qxhost

int wmain(int argc, wchar_t** argv) {
    using namespace qxhost;
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::wstring> arguments(argv + 1, argv + argc);
    try {
        return run(parse_command_line(arguments));
    } catch (const UsageError& error) {
        print_error(std::string("qxlang-host: ") + error.what());
        print_error(kUsage);
        return 2;
    } catch (const DescriptionError& error) {
        // "FILE:LINE: fault", as a compiler names a fault in a source.
        print_error(error.what());
        return 1;
    } catch (const std::exception& error) {
        print_error(std::string("qxlang-host: ") + error.what());
        return 1;
    }
}
