#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Plane.h"
#include "platform/core/Ray.h"

namespace engine {

/// A perspective view from its object along the object's forward (+z), with the object's up (+y)
/// up and right (+x) to the right, covering the whole Screen. The object's scale is ignored.
///
/// Screen points are pixels with the origin at the bottom-left corner, x to the right, y up; their
/// z is the depth in front of the camera along its forward, in world units (negative behind it).
/// In data:
///     {"type": "Camera", "fields": {"_fieldOfView": 60, "_nearClipPlane": 0.3, "_farClipPlane": 1000}}
class Camera : public Component {
    INK_OBJECT(Camera, Component)

public:
    static void Reflect(FieldList<Camera>& f);

    /// The first active camera whose object is tagged "MainCamera", else the first active camera
    /// (in activation order), else nullptr.
    static Camera* Main();

    /// Vertical field of view in degrees, kept within [1, 179].
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    /// Width over height of the Screen.
    float Aspect() const;
    /// Moves the picture across the screen without turning the camera, as a shifted lens does:
    /// what was drawn at the screen's centre is drawn at `shift`, in units of half the screen's
    /// width and height (so (0, -0.5) puts it halfway down the lower half). Screen points, rays and
    /// the frustum all follow the shift. Zero by default; not scene data.
    void SetLensShift(const glm::vec2& shift) { _lensShift = shift; }
    const glm::vec2& LensShift() const { return _lensShift; }

    /// World to view space. View space is right-handed as GL expects: the camera looks down -z, so
    /// this is the inverse of the camera's pose followed by a mirror of z. Because of that mirror,
    /// triangles that are counter-clockwise in the world reach the screen clockwise (see Mesh).
    glm::mat4 ViewMatrix() const;
    /// View to GL clip space (depth -1 at the near plane, +1 at the far plane).
    glm::mat4 ProjectionMatrix() const;
    /// The same lens (field of view and shift) for another picture shape and depth range: a
    /// render target's own size, a shadow map's slice of the view.
    glm::mat4 ProjectionMatrix(float aspect, float nearPlane, float farPlane) const;

    /// Pixels with depth, see the class comment.
    glm::vec3 WorldToScreenPoint(const glm::vec3& position) const;
    /// The inverse of WorldToScreenPoint: the point at depth `screenPoint.z` under the pixel.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    /// The ray from the near plane through the pixel (`screenPoint.z` is ignored).
    Ray ScreenPointToRay(const glm::vec3& screenPoint) const;

    /// The six planes bounding the view volume, normals pointing inward, in the order left, right,
    /// bottom, top, near, far.
    std::array<Plane, 6> FrustumPlanes() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// The camera's local direction through a pixel, scaled so its z is 1.
    glm::vec3 LocalDirection(float screenX, float screenY) const;

    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    glm::vec2 _lensShift{0.0f};
};

}  // namespace engine
