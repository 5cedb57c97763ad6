/*
 * Registers LevelPoints and reflects its three points; generation refuses a level whose spawn
 * point is unset.
 */
#include "game/level/LevelPoints.h"

INK_REGISTER(LevelPoints)

void LevelPoints::Reflect(engine::FieldList<LevelPoints>& f) {
    f.Add("_characterSpawnPoint", &LevelPoints::_characterSpawnPoint)
        .Add("_farCameraInMenu", &LevelPoints::_farCameraInMenu)
        .Add("_nearCameraInMenu", &LevelPoints::_nearCameraInMenu);
}
