#include "platform/core/FieldTraits.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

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

GameObject* AsGameObject(Object* object) {
    if (auto* go = As<GameObject>(object)) return go;
    if (auto* c = As<Component>(object)) return &c->GetGameObject();
    return nullptr;
}

bool IsGameObject(const Object* object) {
    return &object->GetType() == &GameObject::StaticType();
}

size_t ComponentCount(const GameObject& object) {
    return object.Components().size();
}

Object* ComponentAt(const GameObject& object, size_t index) {
    return object.Components()[index].get();
}

glm::quat EulerToQuat(const glm::vec3& degrees) {
    return Transform::FromEuler(degrees);
}

std::string Describe(const nlohmann::json& value) {
    std::string s = value.dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

const char* TypeNameOf(const Object* object) {
    return object ? object->GetType().name.c_str() : "nothing";
}

}  // namespace reflection
}  // namespace engine
