/*
 * Answers a new contact by switching off collisions between this zone's collider and that of a
 * moving obstacle.
 */
#include "game/level/Space.h"

#include "game/foundation/SceneObjectExtension.h"
#include "game/level/DynamicObstacle.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

namespace Environment::Level {

void Space::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.GetGameObject();
    engine::Collider* own = _collider.Get();
    if (!other || !own) return;
    // The calls are nested so that the pair is ignored only when the other object has both a
    // collider and a DynamicObstacle; whatever lacks either keeps colliding.
    SceneObjectExtension::HandleComponent<engine::Collider>(*other, [own](engine::Collider& collider) {
        SceneObjectExtension::HandleComponent<Obstacle::DynamicObstacle>(
            collider.GetGameObject(), [own, &collider](Obstacle::DynamicObstacle&) {
                engine::Physics::IgnoreCollision(collider, *own);
            });
    });
}

}  // namespace Environment::Level

INK_REGISTER(Environment::Level::Space)

void Environment::Level::Space::Reflect(engine::FieldList<Space>& f) {
    f.Add("_collider", &Space::_collider);
}
