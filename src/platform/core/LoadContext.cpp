/*
 * Collects ids, references and required-field checks while one file is being built and settles
 * them afterwards. Loaders record through RegisterId, DeferReference and ExpectRequired;
 * ResolveReferences has to run before CheckRequired, since deferred references are unset until
 * then. Deferred records keep the Where() text of their moment, because the position fields have
 * moved on by the time an error is found.
 */
#include "platform/core/LoadContext.h"

#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace engine {

void LoadContext::DeferReference(std::string id, Assign assign) {
    _pending.push_back(Pending{std::move(id), std::move(assign), Where()});
}

bool LoadContext::RegisterId(const std::string& id, Object* target, std::string& error) {
    // emplace leaves an existing entry alone, so on a duplicate the first target stays registered.
    if (!_ids.emplace(id, target).second) {
        error = "id '" + id + "' is used twice";
        return false;
    }
    return true;
}

Object* LoadContext::FindId(const std::string& id) const {
    auto it = _ids.find(id);
    return it == _ids.end() ? nullptr : it->second;
}

bool LoadContext::ResolveReferences(std::string& error) {
    for (auto& p : _pending) {
        Object* target = FindId(p.id);
        if (!target) {
            // The first failure ends the pass: references assigned before it stay assigned, and
            // _pending is not cleared.
            error = p.where + ": no object or component with id '" + p.id + "' in this file";
            return false;
        }
        std::string why;
        if (!p.assign(target, why)) {
            error = p.where + ": " + why;
            return false;
        }
    }
    _pending.clear();
    return true;
}

void LoadContext::ExpectRequired(Object& target) {
    bool any = false;
    target.GetType().ForEachField([&](const FieldInfo& f) { any = any || (f.flags & Required); });
    if (any) _required.push_back(Expected{&target, Where()});
}

bool LoadContext::CheckRequired(std::string& error) {
    for (const Expected& e : _required) {
        std::string missing;
        e.target->GetType().ForEachField([&](const FieldInfo& f) {
            // Only the first unset field is kept for the message.
            if (missing.empty() && (f.flags & Required) && f.IsUnsetReference(*e.target)) missing = f.name;
        });
        if (!missing.empty()) {
            error = e.where + ", field " + missing + ": a required reference is not set";
            return false;
        }
    }
    _required.clear();
    return true;
}

std::string LoadContext::Where() const {
    std::string s = file;
    // Empty parts are left out, so with just file and object set the result reads like
    // "level.json: object 'Door'".
    if (!object.empty()) s += ": object '" + object + "'";
    if (!component.empty()) s += ", component " + component;
    if (!field.empty()) s += ", field " + field;
    return s;
}

}  // namespace engine
