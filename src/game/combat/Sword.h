#pragma once

#include "game/combat/Weapon.h"

/// A sword fighter's blade.
class Sword : public Weapon {
    INK_OBJECT(Sword, Weapon)
};
