/*
 * Registers the fist; its behaviour comes entirely from Weapon.
 */
#include "game/combat/Hand.h"

INK_REGISTER(Hand)
