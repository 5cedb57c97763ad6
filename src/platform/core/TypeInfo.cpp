/*
 * Keeps the registered class descriptions and finds classes and fields by name. It stores plain
 * pointers, so a registered TypeInfo must outlive the registry's use.
 */
#include "platform/core/TypeInfo.h"

#include <unordered_map>

namespace engine {

namespace {
struct Registry {
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::string, const TypeInfo*> byName;
    // nullptr marks a short name shared by two classes of different namespaces.
    std::unordered_map<std::string, const TypeInfo*> byShortName;
};
Registry& GetRegistry() {
    // Built on first use, so registration during static initialisation works in whatever order
    // source files start.
    static Registry r;
    return r;
}
}  // namespace

// Searches from the class towards its bases, so a derived field hides a base field of the same
// name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f->name == fieldName) return f.get();
    return nullptr;
}

void TypeRegistry::Register(const TypeInfo& type) {
    Registry& r = GetRegistry();
    if (r.byName.count(type.name)) return;
    r.all.push_back(&type);
    r.byName[type.name] = &type;
    auto it = r.byShortName.find(type.shortName);
    if (it == r.byShortName.end())
        r.byShortName[type.shortName] = &type;
    else if (it->second != &type)
        it->second = nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = GetRegistry();
    std::string key(name);
    // The full name goes first, so a class without a namespace is found even when its short name
    // is shared.
    if (auto it = r.byName.find(key); it != r.byName.end()) return it->second;
    if (auto it = r.byShortName.find(key); it != r.byShortName.end()) return it->second;
    return nullptr;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() {
    return GetRegistry().all;
}

}  // namespace engine
