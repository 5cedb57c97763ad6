#include "game/bonuses/ink/Bonus.h"

INK_REGISTER(Bonuses::Bonus)
