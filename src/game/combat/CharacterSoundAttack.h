#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "platform/core/Component.h"

/// Lets the hero's attack animation ask for the blow's sound: the clips call PlaySound (event
/// "AttackSound") at the moment the blow lands, and a SoundsGroup on the same object plays it.
class CharacterSoundAttack : public engine::Component, public IOutputTheSound {
    INK_OBJECT(CharacterSoundAttack, engine::Component)

public:
    /// Raises OutputtingSound when anything listens.
    void PlaySound();
};
