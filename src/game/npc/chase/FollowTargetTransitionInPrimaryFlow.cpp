/*
 * Watches for the real hero with a routine. Enable looks the hero up and starts the loop, which
 * tests before its first wait and then again every _timeUpdate seconds until it fires.
 */
#include "game/npc/chase/FollowTargetTransitionInPrimaryFlow.h"

#include "game/level/CharacterContainer.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

void FollowTargetTransitionInPrimaryFlow::Enable() {
    const CharacterContainer* container = CharacterContainer::Instance();
    _character = container ? container->Character() : nullptr;
    StartLooking(CustomUpdate());
}

engine::Routine FollowTargetTransitionInPrimaryFlow::CustomUpdate() {
    while (true) {
        const CharacterPrefab* character = _character.Get();
        const ::Body* body = character ? character->Body() : nullptr;
        const ::StateMachine* machine = character ? character->StateMachine() : nullptr;
        // A missing body or a stopped machine only means not yet; the loop keeps waiting.
        if (body && machine && machine->IsActiveAndEnabled() && Fires(body->GetTransform().Position())) {
            Fire();
            // Firing ends the search, so another Enable is needed to look again.
            co_return;
        }
        co_await engine::Seconds{_timeUpdate};
    }
}

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
