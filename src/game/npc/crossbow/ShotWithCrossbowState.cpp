/*
 * Turns charges of the accumulator into aimed crossbow shots. Enable either shoots or subscribes
 * to the next charges; both ways lead to Shot, which starts the variant's Aim on the enemy and
 * empties the accumulator. Aim supplies the target to AimAt, which turns the body over several
 * frames and finally calls back to release the arrow.
 */
#include "game/npc/crossbow/ShotWithCrossbowState.h"

#include "game/foundation/AnimatorExtension.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/QuaternionExtension.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow {

ShotWithCrossbowState::ShotWithCrossbowState(NPCPrefab& npc, Crossbow& crossbow, Accumulator& accumulator,
                                             float speedAim, UIWindow& exlamationMark)
    : _npc(&npc), _exlamationMark(&exlamationMark), _speedAim(speedAim), _crossbow(&crossbow),
      _accumulator(&accumulator) {}

void ShotWithCrossbowState::Enable() {
    Accumulator* accumulator = _accumulator.Get();
    if (!accumulator) return;
    // An accumulator that is already full is served directly, without waiting for its next Charged
    // event.
    if (accumulator->IsCharged()) {
        Shot();
        return;
    }
    accumulator->Charged.Subscribe(this, &ShotWithCrossbowState::OnCharged);
}

void ShotWithCrossbowState::Disable() {
    if (Accumulator* accumulator = _accumulator.Get())
        accumulator->Charged.Unsubscribe(this, &ShotWithCrossbowState::OnCharged);
}

void ShotWithCrossbowState::OnCharged() {
    Shot();
}

void ShotWithCrossbowState::Shot() {
    NPCPrefab* npc = _npc.Get();
    if (!npc) return;
    // Only references go into the routine: it may outlive this strategy's stay in the state.
    const engine::Ref<NPCPrefab> shooter = _npc;
    const engine::Ref<Crossbow> crossbow = _crossbow;
    // The routine is started on the enemy, not on this strategy, which is why Disable does not end
    // it.
    npc->StartRoutine(Aim([shooter, crossbow] {
        const Body* body = shooter ? shooter->Body() : nullptr;
        const engine::Animator* animator = body ? body->Animator() : nullptr;
        if (!animator || !AnimatorExtension::CheckPlayingAnimation(*animator, Attack)) return;
        if (Crossbow* weapon = crossbow.Get()) weapon->Shot();
    }));
    // The charge is spent even if the callback later withholds the arrow because the attack
    // animation was interrupted.
    if (Accumulator* accumulator = _accumulator.Get()) accumulator->Ravage();
}

engine::Routine ShotWithCrossbowState::AimAt(engine::Ref<engine::Transform> target,
                                             std::function<void()> done) const {
    // Copied into the routine's own frame, so that after its first wait it no longer reads this
    // strategy's members.
    const engine::Ref<NPCPrefab> npc = _npc;
    const engine::Ref<UIWindow> mark = _exlamationMark;
    const float speedAim = _speedAim;
    if (!npc) co_return;
    if (const Body* body = npc->Body())
        if (engine::Animator* animator = body->Animator()) animator->SetTrigger(Attack);
    if (UIWindow* window = mark.Get()) window->Open(1.0f);
    float i = 0.0f;
    while (true) {
        const Body* body = npc ? npc->Body() : nullptr;
        if (!body) co_return;
        engine::Rigidbody* rigidbody = body->Rigidbody();
        if (rigidbody && target) {
            const glm::vec3 direction = target->Position() - body->GetTransform().Position();
            // Compares the squared length, so the limit is a distance of about 0.000001; a
            // direction of zero length gives no rotation to look along.
            if (glm::dot(direction, direction) > 1e-12f) {
                const glm::quat goal = engine::Transform::LookRotation(direction, {0.0f, 1.0f, 0.0f});
                // Blends from the current rotation, not from the one at the start, so the turn is
                // not linear in `i`.
                rigidbody->MoveRotation(QuaternionExtension::Nlerp(rigidbody->Rotation(), goal, i));
            }
        }
        co_await engine::NextFrame{};
        // The enemy may have gone during the wait, and its flow is read next.
        if (!npc) co_return;
        // With a frame of 0.02 s, `_speedAim` 1 and time scale 1, `i` grows by 0.02 and the aim
        // takes about 50 frames; at time scale 0.5, about 100.
        i += engine::Time::DeltaTime() * speedAim *
             PhysicalEnvironment::GetFlow(npc->PhysicalFlow()).TimeScale;
        if (i >= 1.0f) {
            if (UIWindow* window = mark.Get()) window->Close(5.0f);
            if (done) done();
            co_return;
        }
    }
}

}  // namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow
