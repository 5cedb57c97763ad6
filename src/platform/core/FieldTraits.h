#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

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
        if (!j.is_boolean()) {
            error = "expected true or false, got " + reflection::Describe(j);
            return false;
        }
        v = j.get<bool>();
        return true;
    }
    static void Copy(bool& d, const bool& s, const CopyContext&) { d = s; }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static bool Load(V& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_number()) {
            error = "expected a number, got " + reflection::Describe(j);
            return false;
        }
        if constexpr (std::is_integral_v<V>) {
            if (!j.is_number_integer()) {
                error = "expected a whole number, got " + reflection::Describe(j);
                return false;
            }
            auto n = j.get<long long>();
            if (n < static_cast<long long>(std::numeric_limits<V>::min()) ||
                (n > 0 && static_cast<unsigned long long>(n) >
                              static_cast<unsigned long long>(std::numeric_limits<V>::max()))) {
                error = "number " + std::to_string(n) + " is out of range";
                return false;
            }
            v = static_cast<V>(n);
        } else {
            v = j.get<V>();
        }
        return true;
    }
    static void Copy(V& d, const V& s, const CopyContext&) { d = s; }
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static bool Load(V& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_number_integer()) {
            error = "expected the enumeration's number, got " + reflection::Describe(j);
            return false;
        }
        v = static_cast<V>(j.get<long long>());
        return true;
    }
    static void Copy(V& d, const V& s, const CopyContext&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
    static bool Load(std::string& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_string()) {
            error = "expected a string, got " + reflection::Describe(j);
            return false;
        }
        v = j.get<std::string>();
        return true;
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
        float f[4] = {};
        if (j.is_array() && j.size() == 4) {
            if (!LoadNumbers(j, f, 4, error)) return false;
            v = glm::normalize(glm::quat(f[3], f[0], f[1], f[2]));
            return true;
        }
        if (!LoadNumbers(j, f, 3, error)) {
            error = "expected Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w], got " +
                    reflection::Describe(j);
            return false;
        }
        v = reflection::EulerToQuat(glm::vec3(f[0], f[1], f[2]));
        return true;
    }
    static void Copy(glm::quat& d, const glm::quat& s, const CopyContext&) { d = s; }
};

/// References: null, {"ref": id} for an object or component of the same file, {"asset": path} for a
/// shared asset, {"prefab": name} for a prefab's root object (or its component of the field's type).
template <class T>
struct FieldTraits<Ref<T>> {
    static bool Load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        if (j.is_null()) {
            v.Reset();
            return true;
        }
        if (!j.is_object() || j.size() != 1) {
            error = "expected null, {\"ref\": id}, {\"asset\": path} or {\"prefab\": name}, got " +
                    reflection::Describe(j);
            return false;
        }
        auto it = j.begin();
        const std::string& kind = it.key();
        const nlohmann::json& val = it.value();
        if (kind == "ref") {
            if (!val.is_string() && !val.is_number_integer()) {
                error = "a ref id must be a string or a whole number, got " + reflection::Describe(val);
                return false;
            }
            std::string id = val.is_string() ? val.get<std::string>() : std::to_string(val.get<long long>());
            Ref<T>* slot = &v;
            ctx.DeferReference(id, [slot, id](Object* target, std::string& why) {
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
        if (kind == "asset" || kind == "prefab") {
            if (!val.is_string()) {
                error = "an " + kind + " reference must be a string, got " + reflection::Describe(val);
                return false;
            }
            std::string name = val.get<std::string>();
            Object* target =
                kind == "asset" ? reflection::LoadAsset(name, error) : reflection::LoadPrefab(name, error);
            if (!target) return false;
            T* t = reflection::CastTo<T>(target);
            if (!t) {
                error = kind + " '" + name + "' is a " + reflection::TypeNameOf(target) +
                        ", not the field's type";
                return false;
            }
            v.Reset(t);
            return true;
        }
        error = "unknown reference kind '" + kind + "' (use ref, asset or prefab)";
        return false;
    }
    static void Copy(Ref<T>& d, const Ref<T>& s, const CopyContext& ctx) {
        Object* source = s.GetObject();
        Object* mapped = ctx.Remap(source);
        if (mapped == source)
            d = s;
        else
            d.Reset(reflection::CastTo<T>(mapped));
    }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static bool Load(std::vector<V>& v, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        if (!j.is_array()) {
            error = "expected an array, got " + reflection::Describe(j);
            return false;
        }
        // Sized once up front: deferred references keep pointers to the elements.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldTraits<V>::Load(v[i], j[i], ctx, error)) {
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
        if (!j.is_object()) {
            error = "expected an object, got " + reflection::Describe(j);
            return false;
        }
        const auto& fields = Fields();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const typename RecordFields<R>::Entry* entry = nullptr;
            for (const auto& e : fields.entries)
                if (it.key() == e.name) entry = &e;
            if (!entry) {
                error = "unknown key '" + it.key() + "'";
                return false;
            }
            if (!entry->load(r, it.value(), ctx, error)) {
                error = it.key() + ": " + error;
                return false;
            }
        }
        return true;
    }
    static void Copy(R& d, const R& s, const CopyContext& ctx) {
        for (const auto& e : Fields().entries) e.copy(d, s, ctx);
    }
};

}  // namespace engine
