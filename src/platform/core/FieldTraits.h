#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/CopyContext.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class GameObject;

/// Helpers the reference loader needs without seeing GameObject's definition.
namespace reflection {
GameObject* AsGameObject(Object* object);  ///< The object itself, or a component's owner.
bool IsGameObject(const Object* object);
size_t ComponentCount(const GameObject& object);
Object* ComponentAt(const GameObject& object, size_t index);
Object* LoadAsset(const std::string& path, std::string& error);
Object* LoadPrefab(const std::string& name, std::string& error);  ///< The prefab's root object.
glm::quat EulerToQuat(const glm::vec3& degrees);
std::string Describe(const nlohmann::json& value);
const char* TypeNameOf(const Object* object);

// The JSON side of the loaders below, out of line so that a header declaring reflected fields needs
// only the forward-declaring JSON header. Each fills `error` (without the field's name) on failure.
bool LoadBool(bool& v, const nlohmann::json& j, std::string& error);
/// A whole number within [min, max].
bool LoadInteger(long long& v, long long min, unsigned long long max, const nlohmann::json& j,
                 std::string& error);
bool LoadFloat(double& v, const nlohmann::json& j, std::string& error);
/// An enumeration's number (not checked against its values).
bool LoadEnumNumber(long long& v, const nlohmann::json& j, std::string& error);
bool LoadString(std::string& v, const nlohmann::json& j, std::string& error);
bool LoadQuaternion(glm::quat& v, const nlohmann::json& j, std::string& error);

/// A reference as written in a file: null, an id of the same file, or a shared asset or prefab
/// (already loaded into `target`; `kind` and `name` say which, for messages).
struct ReferenceText {
    enum Kind { Null, Id, Shared } kind = Null;
    std::string id;
    std::string sharedKind;
    std::string name;
    Object* target = nullptr;
};
bool ReadReference(const nlohmann::json& j, ReferenceText& out, std::string& error);

/// The number of elements of an array, false when `j` is not one.
bool ArraySize(const nlohmann::json& j, size_t& size, std::string& error);
const nlohmann::json& ArrayElement(const nlohmann::json& j, size_t index);
/// Calls member(context, key, value) for each key of an object in order, stopping at the first
/// false; false when `j` is not an object.
bool ForEachMember(const nlohmann::json& j, void* context,
                   bool (*member)(void* context, const std::string& key, const nlohmann::json& value),
                   std::string& error);

/// `object` as a T, or nullptr. Every copied reference goes through here, so a class that declares
/// its own reflected type is matched by walking the type chain, which is much cheaper than
/// dynamic_cast; interfaces and classes without their own type still use it.
template <class T>
T* As(Object* object) {
    if constexpr (requires {
                      requires std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
                  }) {
        return object->GetType().IsA(T::StaticType()) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

/// The T that `object` is or carries: a component of T on a referenced object, the object of a
/// referenced component when T is GameObject.
template <class T>
T* CastTo(Object* object) {
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return AsGameObject(object);
    } else {
        if (T* t = As<T>(object)) return t;
        if (IsGameObject(object)) {
            GameObject& g = *AsGameObject(object);
            for (size_t i = 0, n = ComponentCount(g); i < n; ++i)
                if (T* t = As<T>(ComponentAt(g, i))) return t;
        }
        return nullptr;
    }
}
}  // namespace reflection

/// How one field type is read from JSON and copied. Specialised below for every supported type.
template <class V, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static bool Load(bool& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        return reflection::LoadBool(v, j, error);
    }
    static void Copy(bool& d, const bool& s, const CopyContext&) { d = s; }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static bool Load(V& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if constexpr (std::is_integral_v<V>) {
            long long n = 0;
            if (!reflection::LoadInteger(n, static_cast<long long>(std::numeric_limits<V>::min()),
                                         static_cast<unsigned long long>(std::numeric_limits<V>::max()), j,
                                         error))
                return false;
            v = static_cast<V>(n);
        } else {
            double d = 0.0;
            if (!reflection::LoadFloat(d, j, error)) return false;
            v = static_cast<V>(d);
        }
        return true;
    }
    static void Copy(V& d, const V& s, const CopyContext&) { d = s; }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static bool Load(V& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        long long n = 0;
        if (!reflection::LoadEnumNumber(n, j, error)) return false;
        v = static_cast<V>(n);
        return true;
    }
    static void Copy(V& d, const V& s, const CopyContext&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
    static bool Load(std::string& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        return reflection::LoadString(v, j, error);
    }
    static void Copy(std::string& d, const std::string& s, const CopyContext&) { d = s; }
};

/// Reads an array of exactly N numbers into out.
bool LoadNumbers(const nlohmann::json& j, float* out, size_t n, std::string& error);

template <glm::length_t N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static bool Load(V& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        float f[4] = {};
        if (!LoadNumbers(j, f, N, error)) return false;
        for (glm::length_t i = 0; i < N; ++i) v[i] = f[i];
        return true;
    }
    static void Copy(V& d, const V& s, const CopyContext&) { d = s; }
};

/// Rotations are written as three Euler angles in degrees, or four numbers x, y, z, w.
template <>
struct FieldTraits<glm::quat> {
    static bool Load(glm::quat& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        return reflection::LoadQuaternion(v, j, error);
    }
    static void Copy(glm::quat& d, const glm::quat& s, const CopyContext&) { d = s; }
};

/// References: null, {"ref": id} for an object or component of the same file, {"asset": path} for a
/// shared asset, {"prefab": name} for a prefab's root object (or its component of the field's type).
template <class T>
struct FieldTraits<Ref<T>> {
    static bool Load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        reflection::ReferenceText text;
        if (!reflection::ReadReference(j, text, error)) return false;
        if (text.kind == reflection::ReferenceText::Null) {
            v.Reset();
            return true;
        }
        if (text.kind == reflection::ReferenceText::Id) {
            Ref<T>* slot = &v;
            ctx.DeferReference(text.id, [slot, id = text.id](Object* target, std::string& why) {
                T* t = reflection::CastTo<T>(target);
                if (!t) {
                    why = "id '" + id + "' is a " + reflection::TypeNameOf(target) +
                          ", which is not (and does not carry) the field's type";
                    return false;
                }
                slot->Reset(t);
                return true;
            });
            return true;
        }
        T* t = reflection::CastTo<T>(text.target);
        if (!t) {
            error = text.sharedKind + " '" + text.name + "' is a " + reflection::TypeNameOf(text.target) +
                    ", not the field's type";
            return false;
        }
        v.Reset(t);
        return true;
    }
    static void Copy(Ref<T>& d, const Ref<T>& s, const CopyContext& ctx) {
        Object* source = s.GetObject();
        Object* mapped = ctx.Remap(source);
        if (mapped == source) {
            d = s;
            return;
        }
        // The copy was made by the source's own class, so the T inside it lies where it lies in the
        // source. Anything else (a copy of another class) is looked up as scene data would be.
        if (typeid(*mapped) == typeid(*source)) {
            d.ResetToCopyOf(s, *source, *mapped);
        } else {
            d.Reset(reflection::CastTo<T>(mapped));
        }
    }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static bool Load(std::vector<V>& v, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        size_t size = 0;
        if (!reflection::ArraySize(j, size, error)) return false;
        // Sized once up front: deferred references keep pointers to the elements.
        v.clear();
        v.resize(size);
        for (size_t i = 0; i < size; ++i) {
            if (!FieldTraits<V>::Load(v[i], reflection::ArrayElement(j, i), ctx, error)) {
                error = "element " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        return true;
    }
    static void Copy(std::vector<V>& d, const std::vector<V>& s, const CopyContext& ctx) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldTraits<V>::Copy(d[i], s[i], ctx);
    }
};

/// Plain records with a static ReflectRecord(RecordFields<R>&) load as JSON objects, field by field.
template <class R>
class RecordFields {
public:
    struct Entry {
        const char* name;
        bool (*load)(R&, const nlohmann::json&, LoadContext&, std::string&);
        void (*copy)(R&, const R&, const CopyContext&);
    };
    template <auto Member>
    RecordFields& Add(const char* name) {
        using V = std::remove_reference_t<decltype(std::declval<R&>().*Member)>;
        entries.push_back(Entry{
            name,
            [](R& r, const nlohmann::json& j, LoadContext& c, std::string& e) {
                return FieldTraits<V>::Load(r.*Member, j, c, e);
            },
            [](R& d, const R& s, const CopyContext& c) { FieldTraits<V>::Copy(d.*Member, s.*Member, c); }});
        return *this;
    }
    std::vector<Entry> entries;
};

template <class R>
concept IsRecord = requires(RecordFields<R>& f) {
    R::ReflectRecord(f);
};

template <class R>
struct FieldTraits<R, std::enable_if_t<IsRecord<R>>> {
    static const RecordFields<R>& Fields() {
        static const RecordFields<R> fields = [] {
            RecordFields<R> f;
            R::ReflectRecord(f);
            return f;
        }();
        return fields;
    }
    static bool Load(R& r, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        struct Reading {
            R& record;
            LoadContext& ctx;
            std::string& error;
        } reading{r, ctx, error};
        return reflection::ForEachMember(
            j, &reading,
            [](void* context, const std::string& key, const nlohmann::json& value) {
                auto& [record, loadContext, why] = *static_cast<Reading*>(context);
                const typename RecordFields<R>::Entry* entry = nullptr;
                for (const auto& e : Fields().entries)
                    if (key == e.name) entry = &e;
                if (!entry) {
                    why = "unknown key '" + key + "'";
                    return false;
                }
                if (!entry->load(record, value, loadContext, why)) {
                    why = key + ": " + why;
                    return false;
                }
                return true;
            },
            error);
    }
    static void Copy(R& d, const R& s, const CopyContext& ctx) {
        for (const auto& e : Fields().entries) e.copy(d, s, ctx);
    }
};

}  // namespace engine
