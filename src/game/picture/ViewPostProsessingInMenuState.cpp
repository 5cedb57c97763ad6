/*
 * Registers the menu look, whose behaviour is all inherited from ViewPostProsessingState.
 */
#include "game/picture/ViewPostProsessingInMenuState.h"

INK_REGISTER(StateMachines::PostProsessing::State::ViewPostProsessingInMenuState)
