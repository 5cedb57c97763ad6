#pragma once

#include <memory>

#include "game/foundation/Transition.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/chase/FollowTargetParameters.h"
#include "game/npc/chase/FollowTargetTransition.h"
#include "platform/core/Ref.h"

/// Leads an enemy into its chase once its hero is near.
class NPCFollowTargetTransition : public ::StateMachines::Transition {
    INK_OBJECT(NPCFollowTargetTransition, ::StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<NPCFollowTargetTransition>& f);

protected:
    void OnCreated() override;
    /// Need is left to the strategy, whose first word is no.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::unique_ptr<StateMachines::Humanoids::NPC::Transition::FollowTarget::FollowTargetTransition>
    RegisterFollowTargetTransition();
    void OnChangeValueTransition(bool value);

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<FollowTargetParameters> _parameters;
    std::unique_ptr<StateMachines::Humanoids::NPC::Transition::FollowTarget::FollowTargetTransition>
        _transition;
};
