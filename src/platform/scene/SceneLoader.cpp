/*
 * Turns parsed JSON into trees of GameObjects. BuildScene and BuildPrefab check the top level and
 * call BuildObject, which recurses through "children" and passes component data on to
 * ApplyComponentProperties and LoadFields. One LoadContext travels through a whole build: it holds
 * the current object, component and field for Where(), which starts the error messages, and it
 * collects the ids. References are resolved only after the last object is built, because ids from
 * the whole document must be registered first. Failure travels up as false or null with `error`
 * set, and whoever owns the root deletes the tree.
 */
#include "platform/scene/SceneLoader.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/JsonText.h"
#include "platform/core/LoadContext.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"

namespace engine {

namespace {

using nlohmann::json;

// Fails on the first key outside `allowed`, so a misspelt key is an error and not silently
// ignored. `entry` need not be an object: for a number or a filled array it.key() throws a
// json::exception, which BuildScene and BuildPrefab turn into an error, while null has nothing to
// iterate and passes.
bool CheckKeys(const json& entry, std::initializer_list<const char*> allowed, const std::string& what,
               LoadContext& ctx, std::string& error) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) {
            error = ctx.Where() + ": unknown key \"" + it.key() + "\" in " + what;
            return false;
        }
    }
    return true;
}

// The number 12 and the string "12" both give "12", so they name the same id. Other kinds, such as
// 1.5 or true, give an empty string, which the callers treat as an unusable id.
std::string IdText(const json& id) {
    return id.is_string()           ? id.get<std::string>()
           : id.is_number_integer() ? std::to_string(id.get<long long>())
                                    : "";
}

// Name, active flag, tag, layer and pose: shared by plain objects, prefab instances and overrides.
bool ApplyObjectProperties(GameObject& go, const json& entry, LoadContext& ctx, std::string& error) {
    const ProjectSettings& settings = World::Current().Settings();
    auto fail = [&](const std::string& what) {
        error = ctx.Where() + ": " + what;
        return false;
    };
    // Keys that are absent change nothing, so a prefab instance or override keeps the prefab's
    // value for whatever it does not mention.
    if (entry.contains("name")) {
        if (!entry["name"].is_string()) return fail("\"name\" must be a string");
        go.SetName(entry["name"].get<std::string>());
        ctx.object = go.Name();
    }
    if (entry.contains("active")) {
        if (!entry["active"].is_boolean()) return fail("\"active\" must be true or false");
        go.SetActive(entry["active"].get<bool>());
    }
    if (entry.contains("tag")) {
        if (!entry["tag"].is_string()) return fail("\"tag\" must be a string");
        const std::string tag = entry["tag"].get<std::string>();
        if (!settings.HasTag(tag))
            return fail("unknown tag \"" + tag + "\" (add it to ProjectSettings.json)");
        go.SetTag(tag);
    }
    if (entry.contains("layer")) {
        const json& l = entry["layer"];
        // A value that is neither a string nor a whole number, such as 2.5, leaves -1 in place, so
        // the one range check below rejects it too.
        int layer = -1;
        if (l.is_string()) layer = settings.NameToLayer(l.get<std::string>());
        if (l.is_number_integer()) layer = l.get<int>();
        if (layer < 0 || layer >= ProjectSettings::LayerCount)
            return fail("unknown layer " + l.dump() + " (add it to ProjectSettings.json)");
        go.SetLayer(layer);
    }
    Transform& t = go.GetTransform();
    std::string why;
    // Each pose value is read into a local first, so the transform is touched only after the value
    // has loaded. The values are local to the parent, not world positions.
    if (entry.contains("position")) {
        glm::vec3 p;
        if (!FieldTraits<glm::vec3>::Load(p, entry["position"], ctx, why)) return fail("position: " + why);
        t.SetLocalPosition(p);
    }
    if (entry.contains("rotation")) {
        glm::quat q;
        if (!FieldTraits<glm::quat>::Load(q, entry["rotation"], ctx, why)) return fail("rotation: " + why);
        t.SetLocalRotation(q);
    }
    if (entry.contains("scale")) {
        glm::vec3 s;
        if (!FieldTraits<glm::vec3>::Load(s, entry["scale"], ctx, why)) return fail("scale: " + why);
        t.SetLocalScale(s);
    }
    return true;
}

// Shared by new components and prefab overrides. Without "enabled" or "fields" the component keeps
// what its constructor or the clone gave it.
bool ApplyComponentProperties(Component& c, const json& entry, LoadContext& ctx, std::string& error) {
    if (entry.contains("enabled")) {
        if (!entry["enabled"].is_boolean()) {
            error = ctx.Where() + ": \"enabled\" must be true or false";
            return false;
        }
        c.SetEnabled(entry["enabled"].get<bool>());
    }
    if (entry.contains("fields")) return SceneLoader::LoadFields(c, c.GetType(), entry["fields"], ctx, error);
    return true;
}

}  // namespace

bool SceneLoader::ReadJson(const std::string& path, json& out, std::string& error) {
    return JsonText::ReadFile(path, JsonText::MaxAssetBytes, out, error);
}

// Field loaders may throw on a value of the wrong JSON kind; the exception becomes the same false
// and `error` as other failures, so callers outside a build need no try block. Where() must run
// before the field name is cleared, or the message would lose it.
bool SceneLoader::LoadFields(Object& target, const TypeInfo& type, const json& fields, LoadContext& ctx,
                             std::string& error) {
    try {
        return LoadFieldsUnchecked(target, type, fields, ctx, error);
    } catch (const json::exception& e) {
        error = ctx.Where() + ": " + e.what();
        ctx.field.clear();
        return false;
    }
}

// Goes through the fields in the key order of nlohmann::json, which is sorted by name and not the
// order in the file. Fields loaded before a failing one stay set, so after false the target is
// half filled and should be discarded.
bool SceneLoader::LoadFieldsUnchecked(Object& target, const TypeInfo& type, const json& fields,
                                      LoadContext& ctx, std::string& error) {
    if (!fields.is_object()) {
        error = ctx.Where() + ": \"fields\" must be an object of field names and values";
        return false;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // Set before the lookup, so that the message for an unknown field can name it too.
        ctx.field = it.key();
        const FieldInfo* f = type.FindField(it.key());
        if (!f) {
            error = ctx.Where() + ": " + type.name + " has no such field";
            ctx.field.clear();
            return false;
        }
        if (f->flags & CopiedOnly) {
            error = ctx.Where() + ": this field is set at run time, not by scene data";
            ctx.field.clear();
            return false;
        }
        std::string why;
        if (!f->Load(target, it.value(), ctx, why)) {
            error = ctx.Where() + ": " + why;
            ctx.field.clear();
            return false;
        }
    }
    ctx.field.clear();
    return true;
}

// Builds one entry and everything below it. A "prefab" entry clones a loaded prefab and applies
// changes to the clone; any other entry starts from an empty object and adds components. Both then
// register their id and build their children. With a null parent the caller owns the result; with
// a parent the new object hangs in the parent's tree, and after a failure a half-built child can
// remain there until the root is deleted, so the caller must not delete it itself.
GameObject* SceneLoader::BuildObject(const json& entry, Transform* parent, LoadContext& ctx,
                                     const std::string& idPrefix, std::string& error) {
    if (!entry.is_object()) {
        error = ctx.Where() + ": every object must be a JSON object";
        return nullptr;
    }
    // Read ahead of all checks so that errors about the id or the keys can already name the
    // object. A name of the wrong kind counts as empty here and is reported by
    // ApplyObjectProperties.
    ctx.object = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";
    ctx.component.clear();
    const std::string id = entry.contains("id") ? IdText(entry["id"]) : "";
    // IdText gives an empty string both for no id and for a bad one; only an id that is present
    // and unusable is an error.
    if (entry.contains("id") && id.empty()) {
        error = ctx.Where() + ": \"id\" must be a string or a whole number";
        return nullptr;
    }
    GameObject* go = nullptr;
    // A root is deleted with everything below it on any failure, a thrown JSON error included; a
    // child belongs to its parent from the moment it is attached, so its root's deletion takes it.
    std::unique_ptr<GameObject> owned;
    if (entry.contains("prefab")) {
        if (!CheckKeys(entry,
                       {"prefab", "id", "name", "active", "tag", "layer", "position", "rotation", "scale",
                        "overrides", "children"},
                       "a prefab instance", ctx, error))
            return nullptr;
        if (!entry["prefab"].is_string()) {
            error = ctx.Where() + ": \"prefab\" must be a prefab name";
            return nullptr;
        }
        const std::string prefabName = entry["prefab"].get<std::string>();
        Assets& assets = World::Current().GetAssets();
        std::string why;
        GameObject* original = assets.LoadPrefab(prefabName, why);
        if (!original) {
            error = ctx.Where() + ": " + why;
            return nullptr;
        }
        uint64_t stamp = 0;
        go = Cloner::CloneTree(*original, stamp);
        owned.reset(go);
        // The prefab's id map points at objects of the loaded original. Remap finds their
        // counterparts in the clone made under this stamp, so references and overrides reach this
        // instance and leave the original alone. With instance id "door" and inner id "handle",
        // the id registered is "door/handle"; an instance without an id registers none of its
        // inner ids.
        const CopyContext copies(stamp);
        // The instance's inner ids become "<instance id>/<inner id>" in this file.
        if (!id.empty())
            if (const auto* ids = assets.PrefabIds(prefabName))
                for (const auto& [innerId, target] : *ids)
                    if (!ctx.RegisterId(idPrefix + id + "/" + innerId, copies.Remap(target), why)) {
                        error = ctx.Where() + ": " + why;
                        return nullptr;
                    }
        // Up to here the clone belongs to `owned` even when there is a parent, so a failed id
        // registration deletes it. Both directions of the link must be set, and `owned` lets go
        // only once the parent's list holds the clone; otherwise it would be deleted twice.
        if (parent) {
            go->GetTransform()._parent = parent;
            parent->_children.push_back(&go->GetTransform());
            owned.release();
        }
        ctx.object = go->Name();
        if (!ApplyObjectProperties(*go, entry, ctx, error)) return nullptr;
        if (entry.contains("overrides")) {
            const json& overrides = entry["overrides"];
            const auto* ids = assets.PrefabIds(prefabName);
            if (!overrides.is_object() || !ids) {
                error = ctx.Where() + ": \"overrides\" must map ids inside the prefab to changes";
                return nullptr;
            }
            for (auto it = overrides.begin(); it != overrides.end(); ++it) {
                // Keys here are the ids as written inside the prefab, without the instance's own
                // id: "handle", not "door/handle".
                auto found = ids->find(it.key());
                if (found == ids->end()) {
                    error = ctx.Where() + ": prefab '" + prefabName + "' has no id '" + it.key() + "'";
                    return nullptr;
                }
                Object* target = copies.Remap(found->second);
                bool ok = true;
                if (auto* obj = dynamic_cast<GameObject*>(target)) {
                    ok = CheckKeys(it.value(),
                                   {"name", "active", "tag", "layer", "position", "rotation", "scale"},
                                   "an object override", ctx, error) &&
                         ApplyObjectProperties(*obj, it.value(), ctx, error);
                } else if (auto* comp = dynamic_cast<Component*>(target)) {
                    ctx.component = comp->GetType().name;
                    // BuildPrefab has already checked the original, but an override can change a
                    // required field, so the clone's component is entered again for the
                    // CheckRequired at the end of this build.
                    ctx.ExpectRequired(*comp);
                    ok = CheckKeys(it.value(), {"enabled", "fields"}, "a component override", ctx, error) &&
                         ApplyComponentProperties(*comp, it.value(), ctx, error);
                    ctx.component.clear();
                }
                if (!ok) return nullptr;
            }
        }
    } else {
        if (!CheckKeys(entry,
                       {"id", "name", "active", "tag", "layer", "position", "rotation", "scale", "components",
                        "children"},
                       "an object", ctx, error))
            return nullptr;
        go = new GameObject();
        go->SetName("GameObject");
        // A child is attached before anything can fail, so every early return below leaves it in
        // its parent's tree; a root stays with `owned` instead.
        if (parent) {
            go->GetTransform()._parent = parent;
            parent->_children.push_back(&go->GetTransform());
        } else {
            owned.reset(go);
        }
        auto failRoot = []() -> GameObject* { return nullptr; };
        if (!ApplyObjectProperties(*go, entry, ctx, error)) return failRoot();
        if (entry.contains("components")) {
            const json& comps = entry["components"];
            if (!comps.is_array()) {
                error = ctx.Where() + ": \"components\" must be an array";
                return failRoot();
            }
            for (const json& ce : comps) {
                // Cleared first, so an entry without a usable "type" is not blamed on the
                // component before it.
                ctx.component.clear();
                if (!ce.is_object() || !ce.contains("type") || !ce["type"].is_string()) {
                    error = ctx.Where() + ": every component needs a \"type\"";
                    return failRoot();
                }
                const std::string typeName = ce["type"].get<std::string>();
                ctx.component = typeName;
                if (!CheckKeys(ce, {"type", "id", "enabled", "fields"}, "a component", ctx, error))
                    return failRoot();
                const TypeInfo* type = TypeRegistry::Find(typeName);
                // Refuses names that are not registered, types that are not components and types
                // without a create function.
                if (!type || !type->isComponent || !type->create) {
                    error = ctx.Where() + ": no component class of this name";
                    return failRoot();
                }
                // The object already has its transform from construction, and its pose came from
                // the entry's own keys.
                if (type == &Transform::StaticType()) {
                    error = ctx.Where() + ": the transform is given by position, rotation and scale";
                    return failRoot();
                }
                Component* c = go->AddComponent(*type);
                ctx.component = type->name;
                ctx.ExpectRequired(*c);
                if (ce.contains("id")) {
                    const std::string cid = IdText(ce["id"]);
                    std::string why;
                    // The empty test comes first, so an unusable id is never registered; the
                    // message below then picks the matching reason.
                    if (cid.empty() || !ctx.RegisterId(idPrefix + cid, c, why)) {
                        error = ctx.Where() + ": " +
                                (cid.empty() ? "\"id\" must be a string or a whole number" : why);
                        return failRoot();
                    }
                }
                if (!ApplyComponentProperties(*c, ce, ctx, error)) return failRoot();
            }
            ctx.component.clear();
        }
    }
    // Objects and components register in the same LoadContext, so their ids share one name space
    // within a file.
    if (!id.empty()) {
        std::string why;
        if (!ctx.RegisterId(idPrefix + id, go, why)) {
            error = ctx.Where() + ": " + why;
            return nullptr;
        }
    }
    if (entry.contains("children")) {
        const json& children = entry["children"];
        if (!children.is_array()) {
            error = ctx.Where() + ": \"children\" must be an array";
            return nullptr;
        }
        for (const json& child : children) {
            // The result is only tested, because the child has already linked itself to this
            // object. For a prefab instance these children come after the ones cloned from the
            // prefab.
            if (!BuildObject(child, &go->GetTransform(), ctx, idPrefix, error)) return nullptr;
        }
    }
    // Hands a root to the caller. For a child `owned` is already empty and this does nothing.
    owned.release();
    return go;
}

bool SceneLoader::CheckGenerator(const json& document, const std::string& file, std::string& error) {
    if (!document.contains("generator") || document["generator"].is_string()) return true;
    error = file + ": \"generator\" names the tool that writes this file, as a string";
    return false;
}

// Appends to `roots` only after the whole scene has been built and checked, so on failure the
// caller's list is as it was.
bool SceneLoader::BuildScene(const json& document, const std::string& file, std::vector<GameObject*>& roots,
                             std::string& error) {
    LoadContext ctx;
    ctx.file = file;
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        error = file + ": a scene file holds {\"objects\": [...]}";
        return false;
    }
    if (!CheckKeys(document, {"generator", "objects"}, "the scene", ctx, error) ||
        !CheckGenerator(document, file, error))
        return false;
    std::vector<GameObject*> built;
    // Deletes the roots finished so far, each with its tree. The root being built when an error
    // strikes is not in `built`; BuildObject's `owned` deletes that one, also while an exception
    // unwinds.
    auto cleanup = [&]() {
        for (GameObject* g : built) delete g;
        return false;
    };
    try {
        for (const json& entry : document["objects"]) {
            GameObject* go = BuildObject(entry, nullptr, ctx, "", error);
            if (!go) return cleanup();
            built.push_back(go);
        }
        // The order matters: references need every id of the file, and the required check must see
        // the references already filled in.
        if (!ctx.ResolveReferences(error) || !ctx.CheckRequired(error)) return cleanup();
    } catch (const json::exception& e) {
        error = ctx.Where() + ": " + e.what();
        return cleanup();
    }
    roots.insert(roots.end(), built.begin(), built.end());
    return true;
}

// Unlike BuildScene it uses the caller's LoadContext, so the ids registered during the build are
// still there for the caller afterwards.
GameObject* SceneLoader::BuildPrefab(const json& document, const std::string& file, LoadContext& ctx,
                                     std::string& error) {
    ctx.file = file;
    if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) {
        error = file + ": a prefab file holds {\"root\": {...}}";
        return nullptr;
    }
    if (!CheckKeys(document, {"generator", "root"}, "the prefab", ctx, error) ||
        !CheckGenerator(document, file, error))
        return nullptr;
    // Owns the finished tree while references and required fields are checked, so each early
    // return and a thrown JSON error delete it.
    std::unique_ptr<GameObject> root;
    try {
        root.reset(BuildObject(document["root"], nullptr, ctx, "", error));
        if (!root || !ctx.ResolveReferences(error) || !ctx.CheckRequired(error)) return nullptr;
    } catch (const json::exception& e) {
        error = ctx.Where() + ": " + e.what();
        return nullptr;
    }
    return root.release();
}

}  // namespace engine
