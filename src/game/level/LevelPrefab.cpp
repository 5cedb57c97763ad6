/*
 * Registers LevelPrefab and reflects its points and its NPC container.
 */
#include "game/level/LevelPrefab.h"

INK_REGISTER(LevelPrefab)

void LevelPrefab::Reflect(engine::FieldList<LevelPrefab>& f) {
    f.Add("_points", &LevelPrefab::_points).Add("_container", &LevelPrefab::_container);
}
