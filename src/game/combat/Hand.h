#pragma once

#include "game/combat/Weapon.h"

/// A fist fighter's fist.
class Hand : public Weapon {
    INK_OBJECT(Hand, Weapon)
};
