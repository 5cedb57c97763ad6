#pragma once

#include "game/camera/CameraFollow.h"
#include "game/foundation/CameraPoint.h"
#include "game/foundation/State.h"
#include "game/level/LevelContainer.h"
#include "platform/core/Ref.h"

/// The menu's showcase: the camera starts exactly at the level's far menu point, then chases the far
/// and the near point in turn, switching every _switchingTime seconds.
class ViewCameraMenuState : public StateMachines::State {
    INK_OBJECT(ViewCameraMenuState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewCameraMenuState>& f);

    /// Puts the camera at the far point's start pose and chases that point with the menu speeds.
    void View();

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    void SwitchCameraPoint();
    /// Places the camera at the point's offset taken in the point's own frame, looking at the point.
    /// The one place where the camera is moved directly rather than chased.
    void SetStartPositionForCamera(const CameraPoint& point);

    engine::Ref<LevelContainer> _container;
    engine::Ref<CameraFollow> _cameraFollow;
    float _movementSpeed = 0.0f;
    float _rotationSpeed = 0.0f;
    float _switchingTime = 0.0f;
    // Kept across stays, so a second visit to the menu view goes on with the same rhythm.
    float _time = 0.0f;
};
