/*
 * Keeps a local pose per transform and derives world poses from the parent chain. Setters store
 * local values and call Invalidate, which marks the cached matrix stale here and below;
 * LocalToWorldMatrix rebuilds it on the next read, parents first. World setters convert through
 * the parent and end in the local setters. SetParent also keeps child lists, scene roots and
 * active state in step with the hierarchy.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

INK_REGISTER(engine::Transform)

namespace engine {

namespace {
// Maps an angle into 0 to 360, with 360 excluded: -90 becomes 270 and 725 becomes 5. Results
// within 0.0001 of a full turn become 0, so rounding noise below zero doesn't read as almost 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. ToEuler takes its matrix entries from this order, so the
    // two must change together.
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto R = [&](int row, int col) { return m[col][row]; };
    // With the y * x * z order this entry is -sin(x). The clamp keeps rounding beyond 1 from
    // turning asin into NaN.
    const float s = glm::clamp(-R(1, 2), -1.0f, 1.0f);
    float x, y, z;
    // Within about 0.3 degrees of straight up or down, y and z turn about the same axis and can't
    // be told apart, so z is set to 0 and y takes the whole turn.
    if (std::abs(s) > 0.99999f) {
        x = std::asin(s);
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    } else {
        x = std::asin(s);
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    // Up is parallel to forward, so the cross product gives no right axis. World y stands in, or x
    // when forward itself lies close to y.
    if (glm::length(r) < 1e-6f)
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

// The early return holds because LocalToWorldMatrix cleans the parent before the child, so a clean
// transform has no dirty ancestor.
void Transform::Invalidate() {
    if (_dirty) return;  // descendants of a dirty transform are dirty too
    _dirty = true;
    for (Transform* c : _children) c->Invalidate();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_dirty) {
        // Every matrix here is a turn, a scale and a shift, whose bottom row is 0 0 0 1: composed
        // column by column, without the products of whole 4x4 matrices that would only add zeros.
        // Each entry is the sum the full products make, term for term in the same order (the terms
        // left out are exact zeros), so the values are the same to the bit; the physics worlds'
        // bones and triggers ask for hundreds of these every step. A shift of -0 reads +0, as the
        // products made it.
        const glm::mat3 turn = glm::mat3_cast(_localRotation);
        const glm::vec3 x = turn[0] * _localScale.x;
        const glm::vec3 y = turn[1] * _localScale.y;
        const glm::vec3 z = turn[2] * _localScale.z;
        const glm::vec3 shift = _localPosition + 0.0f;
        if (_parent) {
            const glm::mat4& p = _parent->LocalToWorldMatrix();
            const glm::vec3 p0(p[0]), p1(p[1]), p2(p[2]), p3(p[3]);
            _world[0] = glm::vec4(p0 * x.x + p1 * x.y + p2 * x.z, 0.0f);
            _world[1] = glm::vec4(p0 * y.x + p1 * y.y + p2 * y.z, 0.0f);
            _world[2] = glm::vec4(p0 * z.x + p1 * z.y + p2 * z.z, 0.0f);
            _world[3] = glm::vec4(p0 * shift.x + p1 * shift.y + p2 * shift.z + p3, 1.0f);
        } else {
            _world[0] = glm::vec4(x, 0.0f);
            _world[1] = glm::vec4(y, 0.0f);
            _world[2] = glm::vec4(z, 0.0f);
            _world[3] = glm::vec4(shift, 1.0f);
        }
        _dirty = false;
    }
    return _world;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

// The world point goes back into the parent's space through the inverse matrix, which needs
// non-zero scales above this transform.
void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent
                         ? glm::vec3(glm::inverse(_parent->LocalToWorldMatrix()) * glm::vec4(position, 1.0f))
                         : position);
}

glm::quat Transform::Rotation() const {
    // Multiplies rotations only. Scale is left out, so under an unevenly scaled parent the result
    // can differ from the axes of the world matrix.
    return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}
glm::vec3 Transform::LocalEulerAngles() const {
    return ToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    Invalidate();
}
void Transform::SetLocalRotation(const glm::quat& rotation) {
    _localRotation = glm::normalize(rotation);
    Invalidate();
}
void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    Invalidate();
}
void Transform::SetLocalPose(const glm::vec3& position, const glm::quat& rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    Invalidate();
}
void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - Position();
    // A target at this position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(worldPoint, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Only a move that keeps the world pose needs it; building the matrix is most of a plain move.
    glm::vec3 worldPos(0.0f);
    glm::quat worldRot(1.0f, 0.0f, 0.0f, 0.0f);
    // Read before the links change, because both values go through the old parent.
    if (worldPositionStays) {
        worldPos = Position();
        worldRot = Rotation();
    }
    GameObject& self = GetGameObject();
    if (_parent) {
        auto& siblings = _parent->_children;
        std::erase(siblings, this);
    } else if (self._scene) {
        // A transform without a parent is listed as a root of its scene, so gaining a parent takes
        // it off that list.
        self._scene->RemoveRoot(&self);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        if (parent->GetGameObject()._scene != self._scene)
            self.SetSceneRecursive(parent->GetGameObject()._scene);
    } else if (self._scene) {
        self._scene->AddRoot(&self);
    }
    Invalidate();
    _dirty = true;
    for (Transform* c : _children) c->Invalidate();
    // Only position and rotation are restored. The local scale is untouched, so the world size
    // follows the new parent.
    if (worldPositionStays) {
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    // A root counts as having an active parent. Unregistered objects, such as those DestroyNow is
    // taking down, are left out.
    if (self._registered) self.RefreshActive(parent ? parent->GetGameObject().ActiveInHierarchy() : true);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    // For "a/b" the first round looks for "a" and leaves "b"; the second finds no slash and ends
    // the loop. The first child with a matching name wins without going back: if it lacks "b", the
    // result is nullptr even when a later "a" has one. An empty path returns this transform.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->_children)
            if (c->GetGameObject().Name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// The walk starts at the transform itself, so it counts as its own child.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
