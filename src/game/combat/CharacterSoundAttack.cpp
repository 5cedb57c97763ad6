/*
 * Connects the "AttackSound" animation event to a sound request.
 */
#include "game/combat/CharacterSoundAttack.h"

#include "platform/anim/AnimationEvents.h"

namespace {
// Initialising this constant is what makes the registration happen, at program start-up.
const bool attackSoundRegistered =
    engine::AnimationEvents::Register<CharacterSoundAttack>("AttackSound", &CharacterSoundAttack::PlaySound);
}  // namespace

void CharacterSoundAttack::PlaySound() {
    if (OutputtingSound.Count() > 0) OutputtingSound.Raise();
}

INK_REGISTER(CharacterSoundAttack)
