/*
 * Starts a search for the preview hero on each Enable. The shadow container is fetched once, at
 * construction, so it must exist by then to be passed on.
 */
#include "game/npc/chase/FollowTargetTransitionInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

FollowTargetTransitionInSecondaryFlow::FollowTargetTransitionInSecondaryFlow(
    NPCPrefab& npc, FollowTargetParameters& parameters)
    : FollowTargetTransition(npc, parameters), _container(ShadowContainer::Instance()) {}

void FollowTargetTransitionInSecondaryFlow::Enable() {
    StartLooking(LookAtPreviewHero(_container, _target));
}

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
