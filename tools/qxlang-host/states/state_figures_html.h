// The gallery's sections of the states a user meets: each picture with what
// it shows in words (its alt text and caption) and the texts on it, so that
// a reader's search finds a message or an option that only a picture shows.
#pragma once

#include <string>

#include "gallery.h"

namespace qxhost {

enum class StateSection { features, dropdowns, messages, tooltips };

// One section, from its <h2 id="features|dropdowns|messages|tooltips"> on.
std::string state_section_html(const Gallery& gallery, StateSection section);

}  // namespace qxhost
