#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace testing_support {

/// `object` or the first object below it called `name`, active or not.
inline engine::GameObject* Named(const engine::GameObject& object, const std::string& name) {
    if (object.Name() == name) return const_cast<engine::GameObject*>(&object);
    for (const engine::Transform* child : object.GetTransform().Children())
        if (engine::GameObject* found = Named(child->GetGameObject(), name)) return found;
    return nullptr;
}

/// The first object called `name` in the loaded scenes, active or not.
inline engine::GameObject* Named(const std::string& name) {
    for (const auto& scene : engine::World::Current().Scenes())
        for (const engine::GameObject* root : scene->Roots())
            if (engine::GameObject* found = Named(*root, name)) return found;
    return nullptr;
}

/// The T on the object called `name`.
template <class T>
T* On(const std::string& name) {
    engine::GameObject* object = Named(name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace testing_support
