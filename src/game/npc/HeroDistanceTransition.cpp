/*
 * Runs a look routine on the enemy and reports its verdict through an event. StartLooking raises
 * false and keeps the routine's handle; Fire clears the handle and raises true; Disable stops a
 * look that is still running.
 */
#include "game/npc/HeroDistanceTransition.h"

#include "game/foundation/VectorExtension.h"
#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition {

void HeroDistanceTransition::Disable() {
    if (!_update) return;
    if (NPCPrefab* npc = _npc.Get()) npc->StopRoutine(_update);
    _update = {};
}

std::optional<float> HeroDistanceTransition::DistanceTo(const glm::vec3& hero) const {
    const NPCPrefab* npc = _npc.Get();
    const ::Body* body = npc ? npc->Body() : nullptr;
    // Nothing is returned instead of a number that could pass for near or far.
    if (!body) return std::nullopt;
    return VectorExtension::Distance(body->GetTransform().Position(), hero);
}

void HeroDistanceTransition::StartLooking(engine::Routine look) {
    // Raised before the routine starts, so this false cannot follow and undo the true of a first
    // look.
    ChangeValueTransition.Raise(false);
    if (NPCPrefab* npc = _npc.Get()) _update = npc->StartRoutine(std::move(look));
}

void HeroDistanceTransition::Fire() {
    // Cleared before the event, so a listener that calls Disable in response does not stop the
    // routine that is raising it.
    _update = {};
    ChangeValueTransition.Raise(true);
}

engine::Routine HeroDistanceTransition::LookAtPreviewHero(const engine::Ref<ShadowContainer>& container,
                                                          engine::Ref<::Body>& target) {
    while (true) {
        // Tested again after each wait: if the body goes away, the search starts over. A body just
        // found is first tested on the next frame.
        if (!target) {
            const ShadowContainer* copies = container.Get();
            const CharacterPrefab* preview = copies ? copies->Character() : nullptr;
            target = preview ? preview->Body() : nullptr;
            co_await engine::NextFrame{};
            continue;
        }
        if (Fires(target->GetTransform().Position())) {
            Fire();
            co_return;
        }
        co_await engine::Seconds{_timeUpdate};
    }
}

}  // namespace StateMachines::Humanoids::NPC::Transition
