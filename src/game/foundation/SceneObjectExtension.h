#pragma once

#include <functional>

#include "platform/core/GameObject.h"

/// Calls back with a component found on one particular scene object, and only there: hits, pickups
/// and contacts must react to the object touched, not to whatever its ancestors carry.
class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    /// Calls `done` with the T (a class or an interface) of `obj` itself, if it has one.
    template <class T>
    static void HandleComponent(const engine::GameObject& obj, const std::function<void(T&)>& done) {
        if (T* component = obj.GetComponent<T>(); component && done) done(*component);
    }

    /// The same, looking only at the object of `obj`'s direct parent.
    template <class T>
    static void HandleComponentInParent(const engine::GameObject& obj, const std::function<void(T&)>& done) {
        if (engine::Transform* parent = obj.GetTransform().Parent())
            HandleComponent<T>(parent->GetGameObject(), done);
    }
};
