/*
 * Registers the bonus class, files its copies in the shadow container's bonus family through
 * AddBonus, and exposes _value to reflection.
 */
#include "game/bonuses/ink/Bonus.h"

#include "game/flows/shadow/ShadowContainer.h"

INK_REGISTER(Bonuses::Bonus)

namespace {

const ShadowContainer::Filing bonusCopies{
    ShadowContainer::Family::Bonus, &ShadowContainer::FileAs<Bonuses::Bonus, &ShadowContainer::AddBonus>};

}  // namespace

void Bonuses::Bonus::Reflect(engine::FieldList<Bonus>& f) {
    f.Add("_value", &Bonus::_value);
}
