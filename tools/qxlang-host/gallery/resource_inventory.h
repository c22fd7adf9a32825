// The edition's resources as the platform lists them: every type, name and
// language in the module's resource section, and their bytes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "module_resources.h"

namespace qxhost {

using qx::res::Resource;
using qx::res::ResourceName;

// Throws HostError when the library's resources cannot be listed.
std::vector<Resource> enumerate_resources(HMODULE module);

// The bytes of a resource found by type and name; empty when absent.
using qx::res::resource_bytes;

// "RT_DIALOG" and the like for the standard types, else the number or name.
std::string type_label(const ResourceName& type);

}  // namespace qxhost
