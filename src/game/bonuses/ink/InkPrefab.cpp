/*
 * Registers InkPrefab, which adds no members of its own to Bonus.
 */
#include "game/bonuses/ink/InkPrefab.h"

INK_REGISTER(Bonuses::Ink::InkPrefab)
