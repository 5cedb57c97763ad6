/*
 * Starts a preview copy's watch on its distance to the preview hero.
 */
#include "game/npc/patrol/PathFollowTransitionInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

// The shadow container is looked up once, here; the target stays unset until the watch begins.
PathFollowTransitionInSecondaryFlow::PathFollowTransitionInSecondaryFlow(
    NPCPrefab& npc, StateMachines::NPC::Parameters::PathFollowParameters& parameters)
    : PathFollowTransition(npc, parameters), _container(ShadowContainer::Instance()) {}

void PathFollowTransitionInSecondaryFlow::Enable() {
    StartLooking(LookAtPreviewHero(_container, _target));
}

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
