// Every dialog template of the edition, for parameterised tests, and the role
// each plays for the host.
#pragma once

#include <string>
#include <vector>

#include "resource_set.h"

namespace qx::test {

enum class TemplateRole { PropertyPage, Panel, ModalDialog };

std::vector<ResourceName> all_dialog_templates();
TemplateRole role_of(const ResourceName& name);
std::string test_name_of(const ResourceName& name);

}  // namespace qx::test
