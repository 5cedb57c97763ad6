#include "game/camera/CameraFollow.h"

#include <algorithm>

#include "game/camera/ArenaFraming.h"
#include "game/camera/CameraSubscriptionOption.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/GameObject.h"

void CameraFollow::SetSpeed(float movementSpeed, float rotationSpeed) {
    _movementSpeed = movementSpeed;
    _rotationSpeed = rotationSpeed;
}

void CameraFollow::OnCreated() {
    _camera = GetComponent<engine::Camera>();
    if (_camera) _sceneFieldOfView = _camera->FieldOfView();
}

float CameraFollow::FieldOfViewFor(const CameraPoint& point) {
    if (!_camera) return _sceneFieldOfView;
    const float framed = ArenaFraming::FieldOfView(*_camera, _sceneFieldOfView);
    if (!(point.FieldOfView() > 0.0f) || point.FieldOfView() >= framed) return framed;
    // Chosen from where the point is when it is first followed in this arena on this screen (the
    // hero on its spawn point): near a far wall the arena would fit through a narrower lens still,
    // but a lens that narrowed as the hero ran would zoom the picture under the player.
    const auto box = ArenaFraming::Box();
    const Lens lens{point.FieldOfView(), framed, _camera->Aspect(), box ? box->min : glm::vec3(0.0f),
                    box ? box->max : glm::vec3(0.0f)};
    if (_lensFor != lens) {
        _lensFor = lens;
        _lens = ArenaFraming::NarrowestFitting(*_camera, point, point.FieldOfView(), framed);
    }
    return _lens;
}

void CameraFollow::OnPhysicsStep() {
    CameraPoint* target = _target.Get();
    if (!target) return;
    // Going from a point with one field of view to a point with another, the lens changes at the
    // pace the camera moves, so the picture never jumps (the slower the main flow, the larger the
    // share per step, as for the position).
    const float goal = FieldOfViewFor(*target);
    const auto flow = PhysicalEnvironment::MainFlow();
    const float share =
        _lensSet ? std::clamp(_movementSpeed * (2.0f - flow.TimeScale) * flow.FixedDeltaTime, 0.0f, 1.0f)
                 : 1.0f;
    _camera->SetFieldOfView(_camera->FieldOfView() + (goal - _camera->FieldOfView()) * share);
    _lensSet = true;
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
