/*
 * Listens to the AppDamage event of the hero's body while active and answers each one with two
 * requests, first the effect, then the vibration.
 */
#include "game/combat/CharacterGettingDamagedEffect.h"

#include "game/humanoids/Body.h"

void CharacterGettingDamagedEffect::OnActivated() {
    if (const CharacterPrefab* character = _character.Get())
        if (Body* body = character->Body())
            body->AppDamage.Subscribe(this, &CharacterGettingDamagedEffect::OnAppDamage);
}

void CharacterGettingDamagedEffect::OnDeactivated() {
    // Finds the body by the same path as OnActivated, so the character must still have the body
    // that was subscribed to.
    if (const CharacterPrefab* character = _character.Get())
        if (Body* body = character->Body())
            body->AppDamage.Unsubscribe(this, &CharacterGettingDamagedEffect::OnAppDamage);
}

void CharacterGettingDamagedEffect::OnAppDamage() {
    OutputtingEffect.Raise(_character->Body()->GetTransform().Position());
    OutputtingVibrate.Raise();
}

INK_REGISTER(CharacterGettingDamagedEffect)

void CharacterGettingDamagedEffect::Reflect(engine::FieldList<CharacterGettingDamagedEffect>& f) {
    f.Add("_character", &CharacterGettingDamagedEffect::_character);
}
