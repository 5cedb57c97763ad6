/*
 * Compares bounding boxes with frustum planes only, so an object hidden behind another still
 * counts as visible.
 */
#include "game/foundation/CameraExtension.h"

#include "platform/core/GeometryUtility.h"

bool CameraExtension::IsObjectVisible(const engine::Camera& camera, const engine::Renderer& renderer) {
    return engine::GeometryUtility::TestPlanesAABB(camera.FrustumPlanes(), renderer.Bounds());
}
