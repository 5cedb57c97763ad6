/*
 * Gives a camera point's world pose and its offset as lengthened for one camera's screen.
 */
#include "game/camera/CameraPoint.h"

#include "game/camera/ArenaFraming.h"
#include "platform/core/Transform.h"

glm::vec3 CameraPoint::WorldPosition() const {
    return GetTransform().Position();
}

glm::quat CameraPoint::WorldRotation() const {
    return GetTransform().Rotation();
}

glm::vec3 CameraPoint::OffsetSeenBy(const engine::Camera& camera) const {
    const glm::vec3 world =
        _view == View::Local ? GetTransform().TransformPoint(_offset) - WorldPosition() : _offset;
    // The scale is measured along the world direction but multiplies the stored offset, so a Local
    // point's result is still in its own frame.
    return _offset * ArenaFraming::DistanceScale(camera, WorldPosition(), world);
}

INK_REGISTER(CameraPoint)

void CameraPoint::Reflect(engine::FieldList<CameraPoint>& f) {
    f.Add("_view", &CameraPoint::_view).Add("_offset", &CameraPoint::_offset);
}
