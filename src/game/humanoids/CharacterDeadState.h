#pragma once

#include "game/foundation/State.h"
#include "game/foundation/StructureOfPhysicalFlow.h"
#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::Character::State {

/// The hero's death, for good: the machine stops, the animation lets go, the bones fall as a ragdoll
/// and the whole body turns gray.
class CharacterDeadState : public StateMachines::State {
    INK_OBJECT(CharacterDeadState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<CharacterDeadState>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// The end of a preview the hero died in: its copies go, and the gray turns opaque with the rest
    /// of the world.
    void OnChangePrimaryFlow(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& flow);

    engine::Ref<CharacterPrefab> _character;
};

}  // namespace StateMachines::Humanoids::Character::State
