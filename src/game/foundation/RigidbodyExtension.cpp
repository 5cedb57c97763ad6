/*
 * Sets the layer on each body's own game object, skipping references that are empty.
 */
#include "game/foundation/RigidbodyExtension.h"

#include "platform/core/GameObject.h"

void RigidbodyExtension::SetLayer(std::span<const engine::Ref<engine::Rigidbody>> rigidbodies, int layer) {
    for (const engine::Ref<engine::Rigidbody>& rigidbody : rigidbodies)
        if (rigidbody) rigidbody->GetGameObject().SetLayer(layer);
}
