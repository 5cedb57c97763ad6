#include "game/hero/DrawingInput.h"

#include <cstdint>

#include "game/ui/UIIndicator.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

bool DrawingInput::InkSpent(const DrawingScreen* screen) {
    const UIIndicator* gauge = screen ? screen->InkIndicator() : nullptr;
    // The gauge clamps its fill to [0, 1], so it reads exactly 0 once the ink is at or below zero.
    return gauge && gauge->Filling() == 0.0f;
}

bool DrawingInput::Cast(const engine::Camera* camera, const glm::vec3& touch, float distance,
                        engine::Ray& ray, engine::RaycastHit& hit) {
    if (!camera) return false;
    ray = camera->ScreenPointToRay(touch);
    // The index of the "Ray" layer is itself the mask (11 selects layers 0, 1 and 3), as the
    // off-screen enemy pointer casts too: the level's surfaces sit on Default.
    const auto mask = static_cast<uint32_t>(engine::World::Current().Settings().NameToLayer("Ray"));
    return engine::Physics::Raycast(ray.origin, ray.direction, distance, hit, mask);
}
