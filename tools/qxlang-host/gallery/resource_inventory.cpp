/*
 * Wraps the qx::res resource walk for the gallery, turning its system errors into HostError and
 * its resource types into printable UTF-8 labels.
 */
#include "resource_inventory.h"

#include <system_error>

#include "host_error.h"
#include "text.h"

namespace qxhost {

std::vector<Resource> enumerate_resources(HMODULE module) {
    try {
        return qx::res::enumerate_resources(module);
    } catch (const std::system_error& error) {
        throw HostError("cannot list the library's resources: " + system_message(DWORD(error.code().value())));
    }
}

std::string type_label(const ResourceName& type) {
    // Null means the type has no standard name.
    if (const char* standard = qx::res::standard_type_name(type)) return standard;
    return utf8(type.display());
}

}  // namespace qxhost
