#include "game/npc/chase/FollowTargetTransitionInPrimaryFlow.h"

#include "game/level/CharacterContainer.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

void FollowTargetTransitionInPrimaryFlow::Enable() {
    ChangeValueTransition.Raise(false);
    const CharacterContainer* container = CharacterContainer::Instance();
    _character = container ? container->Character() : nullptr;
    if (NPCPrefab* npc = _npc.Get()) _update = npc->StartRoutine(CustomUpdate());
}

engine::Routine FollowTargetTransitionInPrimaryFlow::CustomUpdate() {
    while (true) {
        const CharacterPrefab* character = _character.Get();
        const ::Body* body = character ? character->Body() : nullptr;
        const ::StateMachine* machine = character ? character->StateMachine() : nullptr;
        if (body && machine && machine->IsActiveAndEnabled() && Near(body->GetTransform().Position())) {
            _update = {};
            ChangeValueTransition.Raise(true);
            co_return;
        }
        co_await engine::Seconds{_timeUpdate};
    }
}

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
