/*
 * Registers the hero asset and reflects its in-use flag and template.
 */
#include "game/level/Character.h"

INK_REGISTER(Character)

void Character::Reflect(engine::FieldList<Character>& f) {
    f.Add("_isUse", &Character::_isUse).Add("_characterPrefab", &Character::_characterPrefab);
}
