#pragma once

#include "game/foundation/CameraPoint.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The camera points a hero carries with it.
class CharacterCameraPoints : public engine::Component {
    INK_OBJECT(CharacterCameraPoints, engine::Component)

public:
    static void Reflect(engine::FieldList<CharacterCameraPoints>& f);

    /// The point the in-game camera view follows.
    CameraPoint* CameraInGame() const { return _inGame.Get(); }

private:
    engine::Ref<CameraPoint> _inGame;
};
