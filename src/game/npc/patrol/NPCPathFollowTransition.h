#pragma once

#include <memory>

#include "game/foundation/Transition.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/patrol/PathFollowParameters.h"
#include "game/npc/patrol/PathFollowTransition.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

/// Leads an enemy back to its patrol once its hero is out of reach.
class NPCPathFollowTransition : public ::StateMachines::Transition {
    INK_OBJECT(NPCPathFollowTransition, ::StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<NPCPathFollowTransition>& f);

protected:
    void OnCreated() override;
    /// Need is left to the strategy, whose first word is no.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::unique_ptr<PathFollowTransition> RegisterPathFollowTransition();
    void OnChangeValueTransition(bool value);

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<StateMachines::NPC::Parameters::PathFollowParameters> _parameters;
    std::unique_ptr<PathFollowTransition> _transition;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
