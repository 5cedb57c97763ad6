#pragma once

#include "game/humanoids/CharacterCameraPoints.h"
#include "game/humanoids/Humanoid.h"
#include "game/path/PointsContainer.h"
#include "platform/core/Ref.h"

/// The hero: the humanoid the player draws paths for. Its root object is what the level generator
/// spawns.
class CharacterPrefab : public Humanoid {
    INK_OBJECT(CharacterPrefab, Humanoid)

public:
    static void Reflect(engine::FieldList<CharacterPrefab>& f);

    CharacterCameraPoints* CameraPoints() const { return _cameraPoints.Get(); }
    /// The points the player draws for this hero.
    PointsContainer* PointContainer() const { return _container.Get(); }

private:
    engine::Ref<CharacterCameraPoints> _cameraPoints;
    engine::Ref<PointsContainer> _container;
};
