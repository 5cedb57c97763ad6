/*
 * Waits for a hero's solid body on the variant's layer to enter the area, then switches the idle
 * animation off and starts a coroutine on the bonus body that draws it towards the hero frame by
 * frame. The target's position is read anew at each step, so the bonus follows a hero who keeps
 * moving.
 */
#include "game/bonuses/ink/FollowTarget.h"

#include <algorithm>

#include "game/bonuses/ink/InkBody.h"
#include "game/humanoids/IDamageable.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace Bonuses::Ink::FollowTarget {

namespace {

constexpr const char* kCharacterTag = "Character";

// Each frame closes the fraction curve(i) of what is left of the gap to the moving target; the
// flight ends when i reaches 1, normally long after the pickup trigger has fired. Held by Ref, so
// a target or bonus that goes away ends it quietly.
engine::Routine Follow(engine::Ref<engine::Transform> bonus, engine::Ref<engine::Transform> target,
                       engine::AnimationCurve curve, float speed) {
    float i = 0.0f;
    while (bonus && target) {
        const glm::vec3 p = bonus->Position();
        const glm::vec3 q = target->Position();
        // With a curve value of 0.5 and a gap of 4 units, this step covers 2 and the next, if the
        // target stands still, 1. The clamp keeps a curve that leaves 0..1 from throwing the bonus
        // past the target or backwards.
        bonus->SetPosition(p + (q - p) * std::clamp(curve.Evaluate(i), 0.0f, 1.0f));
        co_await engine::NextFrame{};
        i += engine::Time::DeltaTime() * speed;
        // At speed 2 the flight lasts about half a second. It ends before another move, so the
        // curve is not read at 1 or beyond.
        if (i >= 1.0f) co_return;
    }
}

}  // namespace

FollowTarget::FollowTarget(InkBody& body, Environment::Area& area, engine::Animator* animator,
                           engine::AnimationCurve curve, float speed)
    : _body(&body), _area(&area), _animator(animator), _curve(std::move(curve)), _speed(speed) {}

bool FollowTarget::IsHeroOnLayer(const engine::Collider& collider, const char* layer) {
    if (collider.IsTrigger()) return false;
    const engine::GameObject& object = collider.GetGameObject();
    const IDamageable* damageable = object.GetComponent<IDamageable>();
    return damageable && damageable->Tag() == kCharacterTag &&
           object.Layer() == engine::World::Current().Settings().NameToLayer(layer);
}

void FollowTarget::Enable() {
    if (Environment::Area* area = _area.Get()) area->_areaEnter.Subscribe(this, &FollowTarget::OnAreaEnter);
}

void FollowTarget::Disable() {
    if (Environment::Area* area = _area.Get()) area->_areaEnter.Unsubscribe(this, &FollowTarget::OnAreaEnter);
}

void FollowTarget::OnAreaEnter(engine::Collider& collider) {
    if (IsHeroOnLayer(collider, HeroLayer())) StartFollowing(collider.GetTransform());
}

void FollowTarget::StartFollowing(engine::Transform& target) {
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    InkBody* body = _body.Get();
    if (!body) return;
    // The coroutine takes its parameters by value, so once started it reads nothing from this
    // object, and Disable() leaves it running.
    body->StartRoutine(Follow(engine::Ref<engine::Transform>(&body->GetTransform()),
                              engine::Ref<engine::Transform>(&target), _curve, _speed));
}

}  // namespace Bonuses::Ink::FollowTarget
