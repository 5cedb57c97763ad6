/*
 * Registers a state that takes its behaviour from ViewPostProsessingState unchanged.
 */
#include "game/picture/ViewPostProsessingInGameState.h"

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingInGameState)
