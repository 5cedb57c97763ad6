#include "game/bonuses/ink/Bonus.h"

INK_REGISTER(Bonuses::Bonus)

void Bonuses::Bonus::Reflect(engine::FieldList<Bonus>& f) {
    f.Add("_value", &Bonus::_value);
}
