/*
 * Runs the aim as a per-frame coroutine and passes the chosen animation to the animator. Aim
 * blends the body's rotation toward the target and calls `done` at the end; TriggerAnimation only
 * reads the choice in AttackParameters, so it must be made beforehand.
 */
#include "game/npc/attack/AttackState.h"

#include <glm/vec3.hpp>

#include "game/foundation/AnimationCurveExtension.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/QuaternionExtension.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace StateMachines::Humanoids::NPC::State::Attack {

const GlobalGameState::Part AttackState::_globalReset{[] { _curve = {}; }};

AttackState::AttackState(NPCPrefab& npc, AttackParameters& parameters)
    : _npc(&npc), _parameters(&parameters) {
    // Refills the curve that a global reset empties.
    _curve = AnimationCurveExtension::GetLinerCurve();
}

engine::Routine AttackState::Aim(engine::Ref<engine::Transform> target,
                                 PhysicalEnvironment::PhysicalFlow flow, std::function<void()> done) const {
    // Local references live in the coroutine's frame, so the loop does not need `this`, and each
    // is checked again in case its object went away during a wait.
    const engine::Ref<NPCPrefab> npc = _npc;
    const engine::Ref<AttackParameters> parameters = _parameters;
    if (!npc || !npc->Body() || !npc->Body()->HealthContainer()) co_return;
    const engine::Ref<HealthContainer> health = npc->Body()->HealthContainer();
    const float startHealth = health->Health();
    float i = 0.0f;
    while (true) {
        // Taken once: a drop can't be undone by healing.
        if (!health || health->Health() < startHealth) co_return;
        const Body* body = npc ? npc->Body() : nullptr;
        if (!body || !target) co_return;
        if (engine::Rigidbody* rigidbody = body->Rigidbody()) {
            const glm::vec3 from = body->GetTransform().Position();
            const glm::vec3 to = target->Position();
            // The height difference is dropped, so the body does not tilt toward a higher or lower
            // target.
            const glm::quat goal = engine::Transform::LookRotation({to.x - from.x, 0.0f, to.z - from.z});
            // The blend starts from the rotation reached so far: nothing turns at progress 0, and
            // with a straight curve progress 0.5 covers half of the remaining angle in that one
            // frame.
            rigidbody->MoveRotation(
                QuaternionExtension::Nlerp(rigidbody->Rotation(), goal, _curve.Evaluate(i)));
        }
        co_await engine::NextFrame{};
        if (!parameters) co_return;
        // With SpeedAim 2 the aim lasts about 0.5 s at time scale 1 and about 1 s at 0.5.
        i +=
            engine::Time::DeltaTime() * parameters->SpeedAim() * PhysicalEnvironment::GetFlow(flow).TimeScale;
        if (i >= 1.0f) {
            if (done) done();
            co_return;
        }
    }
}

void AttackState::TriggerAnimation() const {
    const Body* body = _npc ? _npc->Body() : nullptr;
    engine::Animator* animator = body ? body->Animator() : nullptr;
    if (!animator || !_parameters) return;
    // Set before the trigger, so the number is in place when the attack starts.
    animator->SetInteger("Number", _parameters->CurrentAnimation());
    animator->SetTrigger("Attack");
}

}  // namespace StateMachines::Humanoids::NPC::State::Attack
