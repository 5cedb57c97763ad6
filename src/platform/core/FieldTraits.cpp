/*
 * Reads JSON values into C++ values for the field templates declared in the header, and answers
 * their questions about objects and components, so that code using those templates needs neither
 * GameObject's definition nor the full JSON library. A loader returns true once it has accepted
 * the value, or false with the reason in the caller's error string, which outer loaders then
 * extend with an element index or a record key. References by id are only parsed here and resolved
 * later by the caller, while assets and prefabs are fetched at once.
 */
#include "platform/core/FieldTraits.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

// Elements are checked one at a time, so a failure leaves the earlier ones already written: [1, 2,
// "x"] stores 1 and 2 and then fails. The callers therefore pass a local array and copy from it
// only on success.
bool LoadNumbers(const nlohmann::json& j, float* out, size_t n, std::string& error) {
    if (!j.is_array() || j.size() != n) {
        error = "expected an array of " + std::to_string(n) + " numbers, got " + reflection::Describe(j);
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) {
            error = "expected an array of " + std::to_string(n) + " numbers, got " + reflection::Describe(j);
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

namespace reflection {

// Relies on the caller to have ruled out null, as CastTo does.
GameObject* AsGameObject(Object* object) {
    if (auto* go = As<GameObject>(object)) return go;
    if (auto* c = As<Component>(object)) return &c->GetGameObject();
    return nullptr;
}

// Compares the addresses of the type descriptions, so only an object whose type is exactly
// GameObject's matches; there is no walk up the type chain.
bool IsGameObject(const Object* object) {
    return &object->GetType() == &GameObject::StaticType();
}

size_t ComponentCount(const GameObject& object) {
    return object.Components().size();
}

// The index must be below ComponentCount, as nothing checks it here. The pointer is borrowed from
// the smart pointer in the list.
Object* ComponentAt(const GameObject& object, size_t index) {
    return object.Components()[index].get();
}

glm::quat EulerToQuat(const glm::vec3& degrees) {
    return Transform::FromEuler(degrees);
}

// Keeps messages short: a dump of 75 bytes is cut to its first 57 plus three dots, 60 in all.
std::string Describe(const nlohmann::json& value) {
    std::string s = value.dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

const char* TypeNameOf(const Object* object) {
    return object ? object->GetType().name.c_str() : "nothing";
}

bool LoadBool(bool& v, const nlohmann::json& j, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false, got " + Describe(j);
        return false;
    }
    v = j.get<bool>();
    return true;
}

bool LoadInteger(long long& v, long long min, unsigned long long max, const nlohmann::json& j,
                 std::string& error) {
    if (!j.is_number()) {
        error = "expected a number, got " + Describe(j);
        return false;
    }
    // The JSON library stores 3.0 as floating point, so it is refused here although its value is
    // whole.
    if (!j.is_number_integer()) {
        error = "expected a whole number, got " + Describe(j);
        return false;
    }
    const auto n = j.get<long long>();
    // Negative numbers skip the unsigned comparison, because -5 cast to unsigned would look far
    // too large. For a signed 8-bit field, -5 passes both tests and 300 fails against 127.
    if (n < min || (n > 0 && static_cast<unsigned long long>(n) > max)) {
        error = "number " + std::to_string(n) + " is out of range";
        return false;
    }
    v = n;
    return true;
}

bool LoadFloat(double& v, const nlohmann::json& j, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number, got " + Describe(j);
        return false;
    }
    v = j.get<double>();
    return true;
}

bool LoadEnumNumber(long long& v, const nlohmann::json& j, std::string& error) {
    if (!j.is_number_integer()) {
        error = "expected the enumeration's number, got " + Describe(j);
        return false;
    }
    v = j.get<long long>();
    return true;
}

bool LoadString(std::string& v, const nlohmann::json& j, std::string& error) {
    if (!j.is_string()) {
        error = "expected a string, got " + Describe(j);
        return false;
    }
    v = j.get<std::string>();
    return true;
}

bool LoadQuaternion(glm::quat& v, const nlohmann::json& j, std::string& error) {
    float f[4] = {};
    if (j.is_array() && j.size() == 4) {
        if (!LoadNumbers(j, f, 4, error)) return false;
        // The file's order is x, y, z, w but the glm constructor takes w first. Normalizing lets a
        // file give any scale: [0, 0, 0, 2] becomes the identity rotation.
        v = glm::normalize(glm::quat(f[3], f[0], f[1], f[2]));
        return true;
    }
    // Replaces the message from LoadNumbers, which would mention only the three-number form.
    if (!LoadNumbers(j, f, 3, error)) {
        error = "expected Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w], got " + Describe(j);
        return false;
    }
    v = EulerToQuat(glm::vec3(f[0], f[1], f[2]));
    return true;
}

bool ReadReference(const nlohmann::json& j, ReferenceText& out, std::string& error) {
    out = ReferenceText{};
    if (j.is_null()) return true;
    if (!j.is_object() || j.size() != 1) {
        error = "expected null, {\"ref\": id}, {\"asset\": path} or {\"prefab\": name}, got " + Describe(j);
        return false;
    }
    auto it = j.begin();
    const std::string& kind = it.key();
    const nlohmann::json& val = it.value();
    if (kind == "ref") {
        if (!val.is_string() && !val.is_number_integer()) {
            error = "a ref id must be a string or a whole number, got " + Describe(val);
            return false;
        }
        out.kind = ReferenceText::Id;
        // Numeric ids become text, so {"ref": 7} and {"ref": "7"} name the same object.
        out.id = val.is_string() ? val.get<std::string>() : std::to_string(val.get<long long>());
        return true;
    }
    if (kind == "asset" || kind == "prefab") {
        if (!val.is_string()) {
            error = "an " + kind + " reference must be a string, got " + Describe(val);
            return false;
        }
        out.kind = ReferenceText::Shared;
        out.sharedKind = kind;
        out.name = val.get<std::string>();
        // The load function supplies the error text when it returns null.
        out.target = kind == "asset" ? LoadAsset(out.name, error) : LoadPrefab(out.name, error);
        return out.target != nullptr;
    }
    error = "unknown reference kind '" + kind + "' (use ref, asset or prefab)";
    return false;
}

bool ArraySize(const nlohmann::json& j, size_t& size, std::string& error) {
    if (!j.is_array()) {
        error = "expected an array, got " + Describe(j);
        return false;
    }
    size = j.size();
    return true;
}

const nlohmann::json& ArrayElement(const nlohmann::json& j, size_t index) {
    return j[index];
}

// The context pointer lets a template pass a captureless lambda as a plain function. When the
// callback returns false it must have set the error itself, because nothing is added here.
bool ForEachMember(const nlohmann::json& j, void* context,
                   bool (*member)(void* context, const std::string& key, const nlohmann::json& value),
                   std::string& error) {
    if (!j.is_object()) {
        error = "expected an object, got " + Describe(j);
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!member(context, it.key(), it.value())) return false;
    return true;
}

}  // namespace reflection
}  // namespace engine
