#pragma once

#include "game/foundation/StateMachine.h"

/// The hero's behaviour; started by the hero starter when the menu closes.
class CharacterStateMachine : public StateMachine {
    INK_OBJECT(CharacterStateMachine, StateMachine)
};
