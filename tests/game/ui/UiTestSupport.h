#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Scene.h"
#include "support/TestAssets.h"

namespace ui_test {

/// Frames of 1/64 s: speeds times this step are exact in binary, so fade lengths are exact too.
constexpr float kFrame = 1.0f / 64.0f;

/// Writes `objects` (the JSON list of a scene's objects) as scene "Test" and loads it now.
inline bool LoadObjects(const testing_support::TestAssets& files, engine::World& world,
                        const std::string& objects, std::string& error) {
    files.Write("scenes/Test.json", R"({"objects": )" + objects + "}");
    return world.LoadSceneNow("Test", false, &error);
}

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

}  // namespace ui_test
