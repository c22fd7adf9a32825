// The one-line answers of `query`: what the library returns for a request.
#pragma once

#include "command_line.h"
#include "library_binding.h"

namespace qxhost {

void run_dialog_query(const LanguageLibrary& library, const DialogQuery& query);
void run_page_query(const LanguageLibrary& library, const PageQuery& query);
void run_bidi_query(const LanguageLibrary& library, const BidiQuery& query);
void run_language_query(const LanguageLibrary& library);

// Whether the library carries a resource of that type and number.
bool has_resource(const LanguageLibrary& library, unsigned id, const wchar_t* type);

}  // namespace qxhost
