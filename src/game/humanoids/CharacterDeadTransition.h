#pragma once

#include "game/foundation/Transition.h"
#include "game/humanoids/HealthContainer.h"
#include "platform/core/Ref.h"

/// Leads the hero into its death as soon as its health is at or below zero.
class CharacterDeadTransition : public StateMachines::Transition {
    INK_OBJECT(CharacterDeadTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<CharacterDeadTransition>& f);

protected:
    /// A hero that is already dead fires at once, without listening; a living one listens.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnChangeValueHealth(float health);

    engine::Ref<HealthContainer> _container;
};
