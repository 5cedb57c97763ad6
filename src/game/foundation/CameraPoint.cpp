/*
 * Reads position and rotation from the object's transform on each call, so a moving point is never
 * stale. Reflect exposes the view settings to scene data.
 */
#include "game/foundation/CameraPoint.h"

#include "platform/core/Transform.h"

glm::vec3 CameraPoint::WorldPosition() const {
    return GetTransform().Position();
}

glm::quat CameraPoint::WorldRotation() const {
    return GetTransform().Rotation();
}

INK_REGISTER(CameraPoint)

void CameraPoint::Reflect(engine::FieldList<CameraPoint>& f) {
    f.Add("_view", &CameraPoint::_view)
        .Add("_offset", &CameraPoint::_offset)
        .Add("_fieldOfView", &CameraPoint::_fieldOfView);
}
