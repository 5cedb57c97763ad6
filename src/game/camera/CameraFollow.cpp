#include "game/camera/CameraFollow.h"

#include "game/camera/ArenaFraming.h"
#include "game/camera/CameraSubscriptionOption.h"
#include "platform/core/GameObject.h"

void CameraFollow::SetSpeed(float movementSpeed, float rotationSpeed) {
    _movementSpeed = movementSpeed;
    _rotationSpeed = rotationSpeed;
}

void CameraFollow::OnCreated() {
    _camera = GetComponent<engine::Camera>();
    if (_camera) _sceneFieldOfView = _camera->FieldOfView();
}

void CameraFollow::OnPhysicsStep() {
    CameraPoint* target = _target.Get();
    if (!target) return;
    _camera->SetFieldOfView(ArenaFraming::FieldOfView(*_camera, _sceneFieldOfView));
    View(*_camera, *target, _movementSpeed, _rotationSpeed);
    _camera->SetLensShift(ArenaFraming::LensShift(*_camera, target->WorldPosition()));
}

void CameraFollow::View(engine::Camera& camera, const CameraPoint& target, const float& movementSpeed,
                        const float& rotationSpeed) {
    // Values outside the enumeration can come from scene data; they leave the camera where it is.
    switch (target.TypeView()) {
    case CameraPoint::View::Global:
        CameraSubscriptionOption::GlobalView::View(camera, target, movementSpeed, rotationSpeed);
        break;
    case CameraPoint::View::Local:
        CameraSubscriptionOption::LocalView::View(camera, target, movementSpeed, rotationSpeed);
        break;
    case CameraPoint::View::TopDownGlobal:
        CameraSubscriptionOption::TopDownGlobalView::View(camera, target, movementSpeed, rotationSpeed);
        break;
    case CameraPoint::View::TopDownLocal:
        CameraSubscriptionOption::TopDownLocalView::View(camera, target, movementSpeed, rotationSpeed);
        break;
    }
}

INK_REGISTER(CameraFollow)

void CameraFollow::Reflect(engine::FieldList<CameraFollow>& f) {
    f.Add("_target", &CameraFollow::_target)
        .Add("_movementSpeed", &CameraFollow::_movementSpeed)
        .Add("_rotationSpeed", &CameraFollow::_rotationSpeed);
}
