#pragma once

#include "game/camera/CameraFollow.h"
#include "game/foundation/State.h"
#include "game/level/CharacterContainer.h"
#include "platform/core/Ref.h"

/// Play: the camera chases the hero's in-game point with its own speeds.
class ViewCameraDrawingState : public StateMachines::State {
    INK_OBJECT(ViewCameraDrawingState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewCameraDrawingState>& f);

protected:
    void OnActivated() override;

private:
    void View();

    engine::Ref<CharacterContainer> _container;
    engine::Ref<CameraFollow> _cameraFollow;
    float _movementSpeed = 0.0f;
    float _rotationSpeed = 0.0f;
};
