/*
 * Turns the argument list into an Invocation: an optional library path and the request of one
 * command. parse_command_line takes --dll, picks the command and passes the list on with the index
 * of the first unread argument; the parsers of query, icons and preview go on from there and
 * refuse whatever is left over. Options stand before the operands and are compared exactly, case
 * included. What is not understood ends in usage_error, whose exception leaves the caller without
 * a half-filled request. File names and keywords are taken as text, without looking at the disk or
 * the library.
 */
#include "command_line.h"

#include "host_error.h"
#include "text.h"

namespace qxhost {

// A const array at namespace scope is private to its file unless declared extern first: the
// declaration in command_line.h is what lets other files link to it.
const char kUsage[] =
    "usage: qxlang-host [--dll PATH] COMMAND\n"
    "  query dlg [--pcl] [--alt] KEY [OPTION]   dialog template, placement and page flags\n"
    "  query page NAME                          icon of a property page\n"
    "  query bidi KEYWORD                       BiDi keyword texts\n"
    "  query lang                               language code of the library\n"
    "  icons KEYWORD [KEYWORD=OPTION ...]       icon of each option under those settings\n"
    "  preview [--font FILE ...] [--lang TAG] [--name NAME] [--edition TAG=LINK ...]\n"
    "          [--side-by-side LINK] [--only NAME] [--printer ps=FILE] [--printer pcl=FILE]\n"
    "          [--buttons OK CANCEL CLOSE APPLY] OUTDIR\n"
    "                                           render the edition into OUTDIR/index.html,\n"
    "                                           a page in the language TAG (zh-CN) that names\n"
    "                                           the edition NAME and links to the galleries\n"
    "                                           of the other editions at LINK; with\n"
    "                                           --only, the pictures of one dialog template\n"
    "                                           (5007, IDD_KW_WATERMARK) or one picture\n"
    "                                           (composed-ps-101-5007) into OUTDIR/only.html;\n"
    "                                           --printer: the printer description of the\n"
    "                                           PostScript or PCL sheets (default: the ones in\n"
    "                                           printers\\ beside this program)\n"
    "                                           --buttons: the edition's words of the\n"
    "                                           platform's buttons as UTF-8, %XX where not\n"
    "                                           ASCII (default: the library's strings)\n"
    "PATH defaults to QXLANG.dll beside this program.";

namespace {

using Arguments = std::vector<std::wstring>;

// Being noreturn, it may end a function that returns a value, as at the foot of parse_query, and
// code after a failed check can rely on the check.
[[noreturn]] void usage_error(const std::string& message) { throw UsageError(message); }

// `at` is the first argument after "dlg". The flags end at the first argument without "--", so a
// KEY cannot begin with "--", but an OPTION can.
DialogQuery parse_dialog_query(const Arguments& args, std::size_t at) {
    DialogQuery query;
    for (; at < args.size() && args[at].starts_with(L"--"); ++at) {
        if (args[at] == L"--pcl") query.pcl = true;
        else if (args[at] == L"--alt") query.alternate = true;
        else usage_error("unknown option " + utf8(args[at]) + " of query dlg");
    }
    if (at == args.size()) usage_error("query dlg needs a KEY");
    query.key = args[at++];
    // An empty argument still sets the option, to an empty string; only a missing one leaves it
    // absent.
    if (at < args.size()) query.option = args[at++];
    if (at < args.size()) usage_error("query dlg takes KEY and at most one OPTION");
    return query;
}

// `at` is where the operand belongs, and it must be the last argument. For "query page NAME" `at`
// is 2 and the size must be 3, so one test catches both a missing and a surplus operand.
std::wstring single_operand(const Arguments& args, std::size_t at, const char* what) {
    if (args.size() != at + 1) usage_error(std::string(what) + " takes exactly one argument");
    return args[at];
}

Request parse_query(const Arguments& args, std::size_t at) {
    if (at == args.size()) usage_error("query needs one of dlg, page, bidi, lang");
    const std::wstring& kind = args[at];
    if (kind == L"dlg") return parse_dialog_query(args, at + 1);
    if (kind == L"page") return PageQuery{single_operand(args, at + 1, "query page")};
    if (kind == L"bidi") return BidiQuery{single_operand(args, at + 1, "query bidi")};
    if (kind == L"lang") {
        // Here `at` is the word "lang" itself, so nothing may follow it.
        if (args.size() != at + 1) usage_error("query lang takes no arguments");
        return LanguageQuery{};
    }
    usage_error("unknown query " + utf8(kind) + " (dlg, page, bidi or lang)");
}

IconsRequest parse_icons(const Arguments& args, std::size_t at) {
    if (at == args.size()) usage_error("icons needs a KEYWORD");
    IconsRequest request{args[at++], {}};
    for (; at < args.size(); ++at) {
        // The first equals sign divides: "A=B=C" sets A to "B=C", and "A=" sets A to an empty
        // option, while "=B" has no keyword and is refused.
        std::size_t equals = args[at].find(L'=');
        if (equals == std::wstring::npos || equals == 0)
            usage_error("a setting is KEYWORD=OPTION, not " + utf8(args[at]));
        FeatureSetting setting{args[at].substr(0, equals), args[at].substr(equals + 1)};
        for (const FeatureSetting& earlier : request.settings)
            if (earlier.keyword == setting.keyword)
                usage_error("the setting of " + utf8(setting.keyword) + " is given twice");
        request.settings.push_back(std::move(setting));
    }
    return request;
}

// A word given as its UTF-8 bytes, each %XX where it is not plain ASCII: what
// a command line carries whole in any locale.
std::wstring percent_decoded(const std::wstring& text) {
    // The value of a hex digit, or -1 for any other character; OR with 0x20 folds upper case into
    // lower, so 'A' and 'a' both give 10.
    auto hex = [](wchar_t c) { return c >= L'0' && c <= L'9' ? c - L'0' : (c | 0x20) >= L'a' && (c | 0x20) <= L'f' ? (c | 0x20) - L'a' + 10 : -1; };
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" gives 4 * 16 + 1 = 65, the letter A. A percent sign without two hex digits after
        // it stays as it is. The bytes are gathered first and converted together at the end, since
        // one character may take several escapes.
        if (text[i] == L'%' && i + 2 < text.size() + 0 && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            bytes += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else if (text[i] < 0x80) {
            bytes += char(text[i]);
        } else {
            usage_error("--buttons takes each word as UTF-8 bytes, %XX where not ASCII");
        }
    }
    return wide(bytes);
}

// Each option steps `at` onto its value and the loop steps past it, so a value may itself begin
// with "--". --font and --edition add up when repeated, for --lang, --name and --side-by-side the
// last one counts, and --only and --printer refuse a second one.
PreviewRequest parse_preview(const Arguments& args, std::size_t at) {
    PreviewRequest request;
    for (; at < args.size() && args[at].starts_with(L"--"); ++at) {
        if (args[at] == L"--font") {
            if (++at == args.size()) usage_error("--font needs a FILE");
            request.private_fonts.push_back(args[at]);
        } else if (args[at] == L"--lang") {
            if (++at == args.size() || args[at].empty()) usage_error("--lang needs a TAG");
            request.language_tag = args[at];
        } else if (args[at] == L"--name") {
            if (++at == args.size() || args[at].empty()) usage_error("--name needs a NAME");
            request.edition_name = args[at];
        } else if (args[at] == L"--edition") {
            // A missing argument is turned into npos, so that the test below covers it together
            // with a missing sign, an empty TAG and an empty LINK.
            std::size_t equals = ++at == args.size() ? std::wstring::npos : args[at].find(L'=');
            if (equals == std::wstring::npos || equals == 0 || equals + 1 == args[at].size())
                usage_error("--edition needs TAG=LINK");
            request.other_editions.emplace_back(args[at].substr(0, equals), args[at].substr(equals + 1));
        } else if (args[at] == L"--side-by-side") {
            if (++at == args.size() || args[at].empty()) usage_error("--side-by-side needs a LINK");
            request.side_by_side = args[at];
        } else if (args[at] == L"--only") {
            if (++at == args.size() || args[at].empty()) usage_error("--only needs a NAME");
            if (!request.only.empty()) usage_error("--only is given twice");
            request.only = args[at];
        } else if (args[at] == L"--printer") {
            if (++at == args.size()) usage_error("--printer needs ps=FILE or pcl=FILE");
            // The prefix picks the field to fill, so that both printers share the checks below.
            std::wstring* file = args[at].starts_with(L"ps=")    ? &request.postscript_printer
                                 : args[at].starts_with(L"pcl=") ? &request.pcl_printer
                                                                 : nullptr;
            if (file == nullptr) usage_error("--printer takes ps=FILE or pcl=FILE, not " + utf8(args[at]));
            // A filled field means that this printer was given before; that works because an empty
            // FILE is refused below.
            if (!file->empty()) usage_error("the printer of " + utf8(args[at].substr(0, args[at].find(L'='))) + " is given twice");
            *file = args[at].substr(args[at].find(L'=') + 1);
            if (file->empty()) usage_error("--printer " + utf8(args[at]) + " names no FILE");
        } else if (args[at] == L"--buttons") {
            // The edition's words for the platform's buttons, in this order.
            if (at + 4 >= args.size()) usage_error("--buttons needs the words of OK, Cancel, Close and Apply");
            // The check above ensures four more arguments; the loop ends with `at` on the fourth,
            // where the outer loop expects it.
            for (int i = 0; i < 4; ++i) request.button_words.push_back(percent_decoded(args[++at]));
        } else {
            usage_error("unknown option " + utf8(args[at]) + " of preview");
        }
    }
    // The loop stopped at the first argument without "--". It must be the last, so an option after
    // OUTDIR is an error.
    request.output_dir = single_operand(args, at, "preview");
    return request;
}

}  // namespace

// Expects the arguments without the program's name, since --dll is recognized only as the very
// first one.
Invocation parse_command_line(const Arguments& args) {
    Invocation invocation{std::nullopt, HelpRequest{}};
    std::size_t at = 0;
    if (at < args.size() && args[at] == L"--dll") {
        if (at + 1 == args.size()) usage_error("--dll needs a PATH");
        invocation.library_path = args[at + 1];
        at += 2;
    }
    if (at == args.size()) usage_error("no command given");
    const std::wstring& command = args[at];
    // The parsers start behind the command's own word; help looks at nothing that follows it.
    if (command == L"query") invocation.request = parse_query(args, at + 1);
    else if (command == L"icons") invocation.request = parse_icons(args, at + 1);
    else if (command == L"preview") invocation.request = parse_preview(args, at + 1);
    else if (command == L"help" || command == L"--help" || command == L"-h") invocation.request = HelpRequest{};
    else usage_error("unknown command " + utf8(command));
    return invocation;
}

}  // namespace qxhost
