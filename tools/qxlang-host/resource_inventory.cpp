/*
 * Lists a module's resources through three nested platform enumerations: types, then the names of
 * each type, then the languages of each name. One Walk passes through the callbacks as their
 * context and holds the current type and name until on_language joins them with a language into a
 * Resource. The byte spans point into the loaded module and own nothing, so they are valid only
 * while it stays loaded.
 */
#include "resource_inventory.h"

#include "host_error.h"
#include "text.h"

namespace qxhost {

ResourceName ResourceName::from(const wchar_t* name) {
    // A numbered resource arrives as a pointer whose value is the number itself, so it must not be
    // read as text: MAKEINTRESOURCEW(5) gives number 5 and empty text.
    if (IS_INTRESOURCE(name)) return {static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)), {}};
    return {0, name};
}

std::wstring ResourceName::display() const { return text.empty() ? std::to_wstring(number) : text; }

namespace {

struct Walk {
    HMODULE module;
    std::vector<Resource>* out;
    ResourceName type;
    ResourceName name;
};

std::span<const std::uint8_t> bytes_of(HMODULE module, HRSRC found) {
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    return {static_cast<const std::uint8_t*>(data), SizeofResource(module, found)};
}

BOOL CALLBACK on_language(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR context) {
    auto* walk = reinterpret_cast<Walk*>(context);
    HRSRC found = FindResourceExW(module, type, name, language);
    // An entry whose data cannot be found is still listed, with no bytes.
    walk->out->push_back({walk->type, walk->name, language, found ? bytes_of(module, found) : std::span<const std::uint8_t>{}});
    return TRUE;
}

BOOL CALLBACK on_name(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    auto* walk = reinterpret_cast<Walk*>(context);
    walk->name = ResourceName::from(name);
    EnumResourceLanguagesW(module, type, name, on_language, context);
    return TRUE;
}

BOOL CALLBACK on_type(HMODULE module, LPWSTR type, LONG_PTR context) {
    auto* walk = reinterpret_cast<Walk*>(context);
    walk->type = ResourceName::from(type);
    EnumResourceNamesW(module, type, on_name, context);
    return TRUE;
}

}  // namespace

std::vector<Resource> enumerate_resources(HMODULE module) {
    std::vector<Resource> resources;
    // The enumeration runs its callbacks before it returns, so they may point at these locals.
    Walk walk{module, &resources, {}, {}};
    if (!EnumResourceTypesW(module, on_type, reinterpret_cast<LONG_PTR>(&walk)))
        throw HostError("cannot list the library's resources: " + system_message(GetLastError()));
    return resources;
}

std::span<const std::uint8_t> resource_bytes(HMODULE module, const wchar_t* type, const wchar_t* name) {
    // FindResourceW takes the name before the type, the reverse of this function's parameters, and
    // chooses the language itself.
    HRSRC found = FindResourceW(module, name, type);
    return found != nullptr ? bytes_of(module, found) : std::span<const std::uint8_t>{};
}

std::string type_label(const ResourceName& type) {
    if (!type.is_number()) return utf8(type.text);
    switch (type.number) {
        case 1: return "RT_CURSOR";
        case 2: return "RT_BITMAP";
        case 3: return "RT_ICON";
        case 4: return "RT_MENU";
        case 5: return "RT_DIALOG";
        case 6: return "RT_STRING";
        case 9: return "RT_ACCELERATOR";
        case 10: return "RT_RCDATA";
        case 12: return "RT_GROUP_CURSOR";
        case 14: return "RT_GROUP_ICON";
        case 16: return "RT_VERSION";
        case 24: return "RT_MANIFEST";
        default: return std::to_string(type.number);
    }
}

}  // namespace qxhost
