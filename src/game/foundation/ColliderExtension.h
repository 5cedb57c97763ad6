#pragma once

#include <functional>

#include "game/foundation/SceneObjectExtension.h"
#include "platform/physics/Collider.h"

/// Contacts report colliders; their handlers want what the touched object itself carries.
class ColliderExtension {
public:
    ColliderExtension() = delete;

    /// Calls `done` with the T (a class or an interface) of the collider's own object, if it has one.
    template <class T>
    static void HandleComponent(const engine::Collider& collider, const std::function<void(T&)>& done) {
        SceneObjectExtension::HandleComponent<T>(collider.GetGameObject(), done);
    }
};
