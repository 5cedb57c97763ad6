#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;
class LoadContext;
class CopyContext;

/// How a reflected field takes part in loading and copying.
enum FieldFlags : uint32_t {
    /// Set by scene data: read from scene, prefab and asset files and copied with the object.
    SceneData = 0,
    /// A runtime field that is copied with its object but never read from files.
    CopiedOnly = 1u << 0,
    /// A reference the object can't work without: a scene, prefab or asset file that leaves it
    /// unset (absent, null) is refused at load. Only for Ref<T> fields.
    Required = 1u << 1,
};

/// One reflected field of a class. The same declaration serves the file loader and Instantiate.
struct FieldInfo {
    std::string name;
    uint32_t flags = SceneData;

    virtual ~FieldInfo() = default;
    /// Reads the field from JSON; returns false and fills `error` (without the field's name).
    virtual bool Load(Object& target, const nlohmann::json& value, LoadContext& ctx,
                      std::string& error) const = 0;
    /// Copies the field from `source` to `target`, redirecting references into the copied tree.
    virtual void Copy(Object& target, const Object& source, const CopyContext& ctx) const = 0;
    /// True when the field is a reference that reads as none on `target`.
    virtual bool IsUnsetReference(const Object& target) const = 0;
};

/// Which life-cycle hooks a component class overrides, so the frame loop only visits those.
enum HookFlags : uint32_t {
    HookFrame = 1u << 0,
    HookAfterFrame = 1u << 1,
    HookPhysicsStep = 1u << 2,
    /// Any of OnTriggerEnter, OnTriggerStay, OnTriggerExit: the physics world need not work out
    /// the touching of triggers that nothing on either side hears about.
    HookTrigger = 1u << 3,
};

/// Reflection record of one registered class: its name, base, factory, hooks and fields.
struct TypeInfo {
    std::string name;       ///< Fully qualified name, e.g. "StateMachines::IdleState".
    std::string shortName;  ///< Name without namespaces.
    const TypeInfo* base = nullptr;
    Object* (*create)() = nullptr;  ///< nullptr for abstract classes.
    uint32_t hooks = 0;
    bool isComponent = false;
    bool isAsset = false;
    std::vector<std::unique_ptr<FieldInfo>> fields;  ///< Own fields only; bases hold theirs.
    /// Every field, base classes first, worked out once when the class is described: copying an
    /// object walks this flat list instead of climbing the base chain for each component copied.
    std::vector<const FieldInfo*> allFields;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    /// The field named `name` in this class or a base, or nullptr.
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Calls f(field) for every field, base classes first.
    template <class F>
    void ForEachField(F&& f) const {
        for (const FieldInfo* field : allFields) f(*field);
    }
};

/// All registered classes, by name.
class TypeRegistry {
public:
    static void Register(const TypeInfo& type);
    /// Finds a class by its full name, or by its short name when that is unambiguous.
    static const TypeInfo* Find(std::string_view name);
    static const std::vector<const TypeInfo*>& All();
};

template <class C>
class FieldList;

template <class C>
concept HasReflect = requires(FieldList<C>& f) {
    C::Reflect(f);
};

}  // namespace engine
