#include "game/npc/patrol/PathFollowTransitionInSecondaryFlow.h"

#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

PathFollowTransitionInSecondaryFlow::PathFollowTransitionInSecondaryFlow(
    NPCPrefab& npc, StateMachines::NPC::Parameters::PathFollowParameters& parameters)
    : PathFollowTransition(npc, parameters), _container(ShadowContainer::Instance()) {}

void PathFollowTransitionInSecondaryFlow::Enable() {
    ChangeValueTransition.Raise(false);
    if (NPCPrefab* npc = _npc.Get()) _update = npc->StartRoutine(CustomUpdate());
}

void PathFollowTransitionInSecondaryFlow::Disable() {
    if (!_update) return;
    if (NPCPrefab* npc = _npc.Get()) npc->StopRoutine(_update);
    _update = {};
}

engine::Routine PathFollowTransitionInSecondaryFlow::CustomUpdate() {
    while (true) {
        if (!_target) {
            const ShadowContainer* container = _container.Get();
            const CharacterPrefab* preview = container ? container->Character() : nullptr;
            _target = preview ? preview->Body() : nullptr;
            co_await engine::NextFrame{};
            continue;
        }
        if (FarFrom(_target->GetTransform().Position())) {
            _update = {};
            ChangeValueTransition.Raise(true);
            co_return;
        }
        co_await engine::Seconds{_timeUpdate};
    }
}

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
