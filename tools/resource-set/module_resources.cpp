/*
 * Lists a loaded module's resources and finds the bytes of single ones. Listing runs three nested
 * platform enumerations, types, then names, then languages, which share one Walk: the outer
 * callbacks record the current type and name, and the innermost appends a finished entry. Listing
 * and direct lookup both end in bytes_of, which turns a resource handle into a view of the
 * module's own memory, so the spans must not be used after the module is unloaded.
 */
#include "module_resources.h"

#include <system_error>

namespace qx::res {

ResourceName::ResourceName(LPCWSTR raw) {
    if (IS_INTRESOURCE(raw))
        number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(raw));
    else
        text = raw;
}

ResourceName::ResourceName(LPCSTR raw) {
    if (IS_INTRESOURCE(raw))
        number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(raw));
    else
        for (; *raw != '\0'; ++raw) text.push_back(static_cast<unsigned char>(*raw));
}

std::wstring ResourceName::display() const { return is_number() ? std::to_wstring(number) : text; }

namespace {

std::span<const std::uint8_t> bytes_of(HMODULE module, HRSRC found) {
    // A failed find arrives here as null, so callers pass the result of FindResource straight in.
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    return {static_cast<const std::uint8_t*>(data), SizeofResource(module, found)};
}

struct Walk {
    std::vector<Resource>* out;
    ResourceName type;
    ResourceName name;
};

BOOL CALLBACK on_language(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR context) {
    auto* walk = reinterpret_cast<Walk*>(context);
    // Looking up by the exact language gives each translation its own bytes; FindResourceW would
    // choose one language for them all.
    walk->out->push_back({walk->type, walk->name, language, bytes_of(module, FindResourceExW(module, type, name, language))});
    return TRUE;
}

BOOL CALLBACK on_name(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    auto* walk = reinterpret_cast<Walk*>(context);
    walk->name = ResourceName(name);
    EnumResourceLanguagesW(module, type, name, on_language, context);
    return TRUE;
}

BOOL CALLBACK on_type(HMODULE module, LPWSTR type, LONG_PTR context) {
    auto* walk = reinterpret_cast<Walk*>(context);
    walk->type = ResourceName(type);
    EnumResourceNamesW(module, type, on_name, context);
    return TRUE;
}

// The standard types by their constants, in either character width.
struct StandardType {
    WORD number;
    const char* name;
};

// LOWORD recovers the number from the pointer-shaped constant, and # takes the argument
// unexpanded, so RT_DIALOG yields {5, "RT_DIALOG"}.
#define QX_STANDARD_TYPE(type) {LOWORD(type), #type}
const StandardType kStandardTypes[] = {
    QX_STANDARD_TYPE(RT_CURSOR),      QX_STANDARD_TYPE(RT_BITMAP),      QX_STANDARD_TYPE(RT_ICON),
    QX_STANDARD_TYPE(RT_MENU),        QX_STANDARD_TYPE(RT_DIALOG),      QX_STANDARD_TYPE(RT_STRING),
    QX_STANDARD_TYPE(RT_ACCELERATOR), QX_STANDARD_TYPE(RT_RCDATA),      QX_STANDARD_TYPE(RT_GROUP_CURSOR),
    QX_STANDARD_TYPE(RT_GROUP_ICON),  QX_STANDARD_TYPE(RT_VERSION),     QX_STANDARD_TYPE(RT_MANIFEST),
};
#undef QX_STANDARD_TYPE

}  // namespace

std::vector<Resource> enumerate_resources(HMODULE module) {
    std::vector<Resource> resources;
    Walk walk{&resources, {}, {}};
    // The enumeration finishes before this call returns, so the callbacks can safely use a Walk on
    // the stack.
    if (!EnumResourceTypesW(module, on_type, reinterpret_cast<LONG_PTR>(&walk)))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "EnumResourceTypes");
    return resources;
}

std::span<const std::uint8_t> resource_bytes(HMODULE module, const ResourceName& type, const ResourceName& name) {
    // FindResourceW takes the name before the type; FindResourceExW takes the type first.
    return bytes_of(module, FindResourceW(module, name.raw(), type.raw()));
}

std::span<const std::uint8_t> resource_bytes(HMODULE module, const ResourceName& type, const ResourceName& name,
                                             LANGID language) {
    return bytes_of(module, FindResourceExW(module, type.raw(), name.raw(), language));
}

const char* standard_type_name(const ResourceName& type) {
    for (const StandardType& standard : kStandardTypes)
        if (type.is_number() && type.number == standard.number) return standard.name;
    return nullptr;
}

}  // namespace qx::res
