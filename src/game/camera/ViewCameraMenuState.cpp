/*
 * Runs the menu's camera by choosing the follow component's target. Entering the state places the
 * camera at the far point and sets target and speeds; after that a frame timer swaps the target,
 * and the follow component glides between the two points.
 */
#include "game/camera/ViewCameraMenuState.h"

#include "game/camera/ArenaFraming.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void ViewCameraMenuState::View() {
    // The points are fetched from the container at each use, so they belong to the level it holds
    // at that moment.
    CameraPoint* far = _container->Level()->Points()->FarCameraPointInMenu();
    SetStartPositionForCamera(*far);
    _cameraFollow->SetTarget(far);
    _cameraFollow->SetSpeed(_movementSpeed, _rotationSpeed);
}

void ViewCameraMenuState::OnActivated() {
    View();
}

void ViewCameraMenuState::OnFrame() {
    _time += engine::Time::DeltaTime();
    // The timer restarts from zero, so the surplus is dropped: with a switching time of 5, a frame
    // reaching 5.01 switches and loses 0.01.
    if (_time > _switchingTime) {
        SwitchCameraPoint();
        _time = 0.0f;
    }
}

void ViewCameraMenuState::SwitchCameraPoint() {
    const LevelPoints& points = *_container->Level()->Points();
    CameraPoint* far = points.FarCameraPointInMenu();
    // A target other than the far point, including none, leads back to the far point.
    _cameraFollow->SetTarget(_cameraFollow->Target() == far ? points.NearCameraPointInMenu() : far);
}

void ViewCameraMenuState::SetStartPositionForCamera(const CameraPoint& point) {
    engine::Transform& camera = _cameraFollow->GetTransform();
    engine::Camera* lens = _cameraFollow->GetComponent<engine::Camera>();
    // The one jump of the camera takes the point's lens with it, or the camera would zoom slowly
    // from the last level's play view to the menu's.
    if (lens) lens->SetFieldOfView(_cameraFollow->FieldOfViewFor(point));
    // Comes after the lens is set, since the framing takes the camera as input. Without a camera
    // component the plain offset is used.
    camera.SetPosition(point.GetTransform().TransformPoint(lens ? ArenaFraming::OffsetSeenBy(*lens, point)
                                                                : point.Offset()));
    // Has to follow SetPosition, because the direction depends on where the camera stands.
    camera.LookAt(point.WorldPosition());
}

INK_REGISTER(ViewCameraMenuState)

void ViewCameraMenuState::Reflect(engine::FieldList<ViewCameraMenuState>& f) {
    f.Add("_container", &ViewCameraMenuState::_container, engine::Required)
        .Add("_cameraFollow", &ViewCameraMenuState::_cameraFollow, engine::Required)
        .Add("_movementSpeed", &ViewCameraMenuState::_movementSpeed)
        .Add("_rotationSpeed", &ViewCameraMenuState::_rotationSpeed)
        .Add("_switchingTime", &ViewCameraMenuState::_switchingTime);
}
