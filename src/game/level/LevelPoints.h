#pragma once

#include "game/foundation/CameraPoint.h"
#include "game/level/SpawnPoint.h"
#include "platform/core/Ref.h"

/// The level's named points: the hero's spawn point and the two points the menu camera alternates
/// between.
class LevelPoints : public engine::Component {
    INK_OBJECT(LevelPoints, engine::Component)

public:
    static void Reflect(engine::FieldList<LevelPoints>& f);

    SpawnPoint* CharacterSpawnPoint() const { return _characterSpawnPoint.Get(); }
    CameraPoint* FarCameraPointInMenu() const { return _farCameraInMenu.Get(); }
    CameraPoint* NearCameraPointInMenu() const { return _nearCameraInMenu.Get(); }

private:
    engine::Ref<SpawnPoint> _characterSpawnPoint;
    engine::Ref<CameraPoint> _farCameraInMenu;
    engine::Ref<CameraPoint> _nearCameraInMenu;
};
