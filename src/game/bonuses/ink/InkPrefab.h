#pragma once

#include "game/bonuses/ink/Bonus.h"

namespace Bonuses::Ink {

/// An ink bonus: taken by the hero, it refills the hero's ink by its value.
class InkPrefab : public Bonus {
    INK_OBJECT(InkPrefab, Bonus)
};

}  // namespace Bonuses::Ink
