/*
 * Registers the blade; its behaviour comes entirely from Weapon.
 */
#include "game/combat/Sword.h"

INK_REGISTER(Sword)
