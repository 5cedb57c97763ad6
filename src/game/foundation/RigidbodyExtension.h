#pragma once

#include <span>

#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

class RigidbodyExtension {
public:
    RigidbodyExtension() = delete;

    /// Puts the object of every rigid body on layer number `layer`. A body's collisions follow the
    /// layers of its colliders' objects, so bodies on other objects than their owner need this too.
    static void SetLayer(std::span<const engine::Ref<engine::Rigidbody>> rigidbodies, int layer);
};
