#pragma once

#include <concepts>

#include "platform/core/GameObject.h"
#include "platform/scene/Cloner.h"

/// Makes copies of scene objects: the components that spawn effects and messages each own one.
class GameFactory {
public:
    /// A copy of `obj` (a scene object, or the object carrying the component `obj`) with all its
    /// components, in the active scene; for a component, the copy's corresponding component.
    template <class T>
    requires std::derived_from<T, engine::Component> || std::same_as<T, engine::GameObject> T*
    Instantiate(const T& obj) const {
        return engine::Instantiate(obj);
    }

    /// The same, with the copy placed under `parent`.
    template <class T>
    requires std::derived_from<T, engine::Component> || std::same_as<T, engine::GameObject> T*
    Instantiate(const T& obj, engine::Transform& parent) const {
        return engine::Instantiate(obj, &parent);
    }
};
