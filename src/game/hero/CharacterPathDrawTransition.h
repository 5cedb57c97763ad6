#pragma once

#include <memory>

#include "game/foundation/Transition.h"
#include "game/hero/PathDrawTransition.h"
#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::Character::Transition::PathDraw {

/// Leads the hero into its drawing state.
class CharacterPathDrawTransition : public ::StateMachines::Transition {
    INK_OBJECT(CharacterPathDrawTransition, ::StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<CharacterPathDrawTransition>& f);

protected:
    void OnCreated() override;
    /// Need is left to the strategy, which sets it as it starts listening.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::unique_ptr<PathDrawTransition> RegisterPathDrawTransition();
    void OnChangeValueTransition(bool value);

    engine::Ref<CharacterPrefab> _character;
    std::unique_ptr<PathDrawTransition> _transition;
};

}  // namespace StateMachines::Humanoids::Character::Transition::PathDraw
