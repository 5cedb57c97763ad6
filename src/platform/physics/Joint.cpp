/*
 * Setters only store values and queue the joint with PhysicsWorld, which rebuilds the constraint
 * at its next flush. While the joint is inactive `_physics` is null, so changes simply wait until
 * activation queues it. Deactivation clears the pointer, so the destructor then has nothing left
 * to remove.
 */
#include "platform/physics/Joint.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

INK_REGISTER(engine::Joint)

void engine::Joint::Reflect(FieldList<Joint>& f) {
    f.Add("_connectedBody", &Joint::_connectedBody)
        .Add("_anchor", &Joint::_anchor)
        .Add("_axis", &Joint::_axis)
        .Add("_enableCollision", &Joint::_enableCollision);
}

namespace engine {

Joint::Joint() = default;

Joint::~Joint() {
    if (_physics) _physics->RemoveJoint(*this);
}

void Joint::SettingsChanged() {
    if (_physics) _physics->MarkDirty(*this);
}

void Joint::FrameChanged() {
    _restTaken = false;
    SettingsChanged();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    FrameChanged();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
    _anchor = anchor;
    FrameChanged();
}

void Joint::SetAxis(const glm::vec3& axis) {
    _axis = axis;
    FrameChanged();
}

void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    SettingsChanged();
}

void Joint::OnActivated() {
    World::Current().GetSystem<PhysicsWorld>().AddJoint(*this);
}

void Joint::OnDeactivated() {
    if (_physics) _physics->RemoveJoint(*this);
}

// `v` must be of unit length. The helper axis switches to Y near X, where the cross product would
// vanish: (1, 0, 0) gives (0, 0, 1).
glm::vec3 Joint::Perpendicular(const glm::vec3& v) {
    const glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}

}  // namespace engine
