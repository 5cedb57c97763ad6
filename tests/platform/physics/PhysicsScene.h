#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

/// Building blocks of the physics tests: objects made of one shape, optionally with a body.
inline int Layer(const std::string& name) {
    return engine::World::Current().Settings().NameToLayer(name);
}

/// A static 40 x 1 x 40 floor whose top is at y = 0.
inline engine::BoxCollider* Floor(const std::string& name = "Floor") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({40.0f, 1.0f, 40.0f});
    return box;
}

/// An object at `position` carrying a collider of type C, set up by `setup` before it goes live.
template <class C, class F>
C* Shape(const std::string& name, const glm::vec3& position, F&& setup) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->GetTransform().SetPosition(position);
    auto* c = go->AddComponent<C>();
    setup(*c);
    go->SetActive(true);
    return c;
}

/// A dynamic unit box (or of `size`) at `position`.
inline engine::Rigidbody* Box(const std::string& name, const glm::vec3& position,
                              glm::vec3 size = glm::vec3(1.0f)) {
    auto* box = Shape<engine::BoxCollider>(name, position, [&](engine::BoxCollider& b) { b.SetSize(size); });
    return box->GetGameObject().AddComponent<engine::Rigidbody>();
}

}  // namespace physics_test
