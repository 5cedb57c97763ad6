/*
 * Lets a strategy decide when this transition is needed. The strategy is picked once at creation
 * from the character's flow, and while the transition is active each value it reports through
 * ChangeValueTransition is copied into Need, which the state machine then looks at.
 */
#include "game/hero/CharacterPathDrawTransition.h"

#include "game/hero/PathDrawTransitionInPrimaryFlow.h"
#include "game/hero/PathDrawTransitionInSecondaryFlow.h"

namespace StateMachines::Humanoids::Character::Transition::PathDraw {

void CharacterPathDrawTransition::OnCreated() {
    _transition = RegisterPathDrawTransition();
}

void CharacterPathDrawTransition::OnActivated() {
    // Without a strategy nothing sets Need, so it stays at its initial false and the transition
    // doesn't fire.
    if (!_transition) return;
    // Subscribing comes before Enable because the strategy may report its first value from inside
    // that call, and it would be lost otherwise.
    _transition->ChangeValueTransition.Subscribe(this, &CharacterPathDrawTransition::OnChangeValueTransition);
    _transition->Enable();
}

void CharacterPathDrawTransition::OnDeactivated() {
    if (!_transition) return;
    // Detached before Disable, so a value reported while the strategy shuts down no longer reaches
    // Need.
    _transition->ChangeValueTransition.Unsubscribe(this,
                                                   &CharacterPathDrawTransition::OnChangeValueTransition);
    _transition->Disable();
}

std::unique_ptr<PathDrawTransition> CharacterPathDrawTransition::RegisterPathDrawTransition() {
    const CharacterPrefab* character = _character.Get();
    if (!character) return nullptr;
    switch (character->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<PathDrawTransitionInSecondaryFlow>(*this);
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<PathDrawTransitionInPrimaryFlow>(*this);
    default:
        return nullptr;
    }
}

void CharacterPathDrawTransition::OnChangeValueTransition(bool value) {
    SetNeed(value);
}

}  // namespace StateMachines::Humanoids::Character::Transition::PathDraw

INK_REGISTER(StateMachines::Humanoids::Character::Transition::PathDraw::CharacterPathDrawTransition)

void StateMachines::Humanoids::Character::Transition::PathDraw::CharacterPathDrawTransition::Reflect(
    engine::FieldList<CharacterPathDrawTransition>& f) {
    f.Add("_character", &CharacterPathDrawTransition::_character);
}
