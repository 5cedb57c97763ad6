/*
 * Turns the object's pose and the lens settings into matrices, screen points, rays and frustum
 * planes. Nothing is cached: each call reads the transform and Screen afresh. The point
 * conversions work in the camera's local frame, where z is forward, and must agree with the
 * matrices, so field of view, aspect and lens shift enter both. Active cameras are listed in the
 * render system, where Main looks for them.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

INK_REGISTER(engine::Camera)

void engine::Camera::Reflect(FieldList<Camera>& f) {
    f.Add("_fieldOfView", &Camera::_fieldOfView)
        .Add("_nearClipPlane", &Camera::_nearClipPlane)
        .Add("_farClipPlane", &Camera::_farClipPlane);
}

namespace engine {

Camera* Camera::Main() {
    RenderSystem* system = RenderSystem::Find();
    if (!system || system->Cameras().empty()) return nullptr;
    for (Camera* camera : system->Cameras())
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    return system->Cameras().front();
}

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the tangent of the half angle positive and finite; at 180 degrees it would
    // blow up.
    _fieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The mirror is applied after the inverse pose: a point 5 units ahead has local z 5 and view z
    // -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(Aspect(), _nearClipPlane, _farClipPlane);
}

glm::mat4 Camera::ProjectionMatrix(float aspect, float nearPlane, float farPlane) const {
    glm::mat4 projection = glm::perspective(glm::radians(_fieldOfView), aspect, nearPlane, farPlane);
    // The shift is added in clip space times w, so after the divide every point moves by it.
    projection[2][0] -= _lensShift.x;
    // Column 2 multiplies view z, and w is -z, so subtracting the shift adds shift times w. At z =
    // -4 a shift of 0.5 adds 2, which the divide by 4 turns back into 0.5.
    projection[2][1] -= _lensShift.y;
    return projection;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& position) const {
    const Transform& t = GetTransform();
    const glm::vec3 local = glm::inverse(t.Rotation()) * (position - t.Position());
    const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // A point exactly in the camera's plane has no projection; it is sent far off screen.
    const float depth = std::abs(local.z) > 1e-12f ? local.z : 1e-12f;
    const float ndcX = local.x / (depth * tanHalf * Aspect()) + _lensShift.x;
    const float ndcY = local.y / (depth * tanHalf) + _lensShift.y;
    // The returned z keeps its sign. Behind the camera the divide by a negative depth mirrors x
    // and y, so callers must check z before using them.
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), local.z};
}

glm::vec3 Camera::LocalDirection(float screenX, float screenY) const {
    const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // Undoes the mapping of WorldToScreenPoint: on a screen 800 wide, x = 600 gives 0.5 before the
    // shift is taken off.
    const float ndcX = screenX / static_cast<float>(Screen::Width()) * 2.0f - 1.0f - _lensShift.x;
    const float ndcY = screenY / static_cast<float>(Screen::Height()) * 2.0f - 1.0f - _lensShift.y;
    return {ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.0f};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    const Transform& t = GetTransform();
    // The local direction has z 1, so scaling it by the depth lands at that depth along forward,
    // not at that distance from the camera.
    return t.Position() + t.Rotation() * (LocalDirection(screenPoint.x, screenPoint.y) * screenPoint.z);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
    const Transform& t = GetTransform();
    const glm::vec3 local = LocalDirection(screenPoint.x, screenPoint.y);
    return Ray(t.Position() + t.Rotation() * (local * _nearClipPlane), t.Rotation() * local);
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    // Rows of the view-projection matrix combine into the clip planes -w <= x, y, z <= w; their
    // normals then point into the volume.
    const glm::mat4 m = glm::transpose(ProjectionMatrix() * ViewMatrix());
    // After the transpose, m[i] is row i, as GLM indexes columns. The left plane, for instance, is
    // x + w >= 0, hence row 3 plus row 0.
    const glm::vec4 rows[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 n(rows[i]);
        // Dividing all four terms by the normal's length makes the plane's last term a distance in
        // world units.
        const float length = glm::length(n);
        planes[i] = Plane(n / length, rows[i].w / length);
    }
    return planes;
}

void Camera::OnActivated() {
    // Appending keeps the list in activation order, which Main's choice relies on.
    RenderSystem::Current()._cameras.push_back(this);
}

void Camera::OnDeactivated() {
    // The list holds plain pointers, so a camera must leave it on deactivation; with no render
    // system there is no list to leave.
    if (RenderSystem* system = RenderSystem::Find()) std::erase(system->_cameras, this);
}

}  // namespace engine
