#include "game/npc/chase/FollowTargetTransitionInSecondaryFlow.h"

#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

FollowTargetTransitionInSecondaryFlow::FollowTargetTransitionInSecondaryFlow(
    NPCPrefab& npc, FollowTargetParameters& parameters)
    : FollowTargetTransition(npc, parameters), _container(ShadowContainer::Instance()) {}

void FollowTargetTransitionInSecondaryFlow::Enable() {
    ChangeValueTransition.Raise(false);
    if (NPCPrefab* npc = _npc.Get()) _update = npc->StartRoutine(CustomUpdate());
}

engine::Routine FollowTargetTransitionInSecondaryFlow::CustomUpdate() {
    while (true) {
        if (!_target) {
            const ShadowContainer* container = _container.Get();
            const CharacterPrefab* preview = container ? container->Character() : nullptr;
            _target = preview ? preview->Body() : nullptr;
            co_await engine::NextFrame{};
            continue;
        }
        if (Near(_target->GetTransform().Position())) {
            _update = {};
            ChangeValueTransition.Raise(true);
            co_return;
        }
        co_await engine::Seconds{_timeUpdate};
    }
}

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
