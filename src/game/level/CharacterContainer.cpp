/*
 * Listens to the generator while active, keeps the hero it last announced and passes it on to its
 * own listeners.
 */
#include "game/level/CharacterContainer.h"

void CharacterContainer::OnActivated() {
    _generator->GenerateCharacter.Subscribe(this, &CharacterContainer::OnGenerateCharacter);
}

void CharacterContainer::OnDeactivated() {
    _generator->GenerateCharacter.Unsubscribe(this, &CharacterContainer::OnGenerateCharacter);
}

void CharacterContainer::OnGenerateCharacter(CharacterPrefab* character) {
    // Stored before the event is raised, so a listener that calls `Character()` gets the new hero.
    _character = character;
    CharacterInContainer.Raise(character);
}

INK_REGISTER(CharacterContainer)

void CharacterContainer::Reflect(engine::FieldList<CharacterContainer>& f) {
    f.Add("_generator", &CharacterContainer::_generator, engine::Required);
}
