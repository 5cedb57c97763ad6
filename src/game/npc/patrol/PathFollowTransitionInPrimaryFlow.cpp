#include "game/npc/patrol/PathFollowTransitionInPrimaryFlow.h"

#include "game/level/CharacterContainer.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

void PathFollowTransitionInPrimaryFlow::Enable() {
    const CharacterContainer* container = CharacterContainer::Instance();
    const CharacterPrefab* character = container ? container->Character() : nullptr;
    const ::Body* body = character ? character->Body() : nullptr;
    _target = body ? &body->GetTransform() : nullptr;
    StartLooking(CustomUpdate());
}

engine::Routine PathFollowTransitionInPrimaryFlow::CustomUpdate() {
    while (true) {
        // Without a hero there is nothing to be far from; the enemy keeps what it is doing.
        if (const engine::Transform* target = _target.Get(); target && Fires(target->Position())) {
            Fire();
            co_return;
        }
        co_await engine::Seconds{_timeUpdate};
    }
}

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
