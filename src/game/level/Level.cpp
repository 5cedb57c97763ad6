/*
 * Registers Level and reflects its passed flag, root template and ink.
 */
#include "game/level/Level.h"

INK_REGISTER(Level)

void Level::Reflect(engine::FieldList<Level>& f) {
    f.Add("_passed", &Level::_passed).Add("_levelPrefab", &Level::_levelPrefab).Add("_ink", &Level::_ink);
}
