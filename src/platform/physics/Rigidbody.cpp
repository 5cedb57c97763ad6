/*
 * Holds a body's settings and velocities and hands them to Bullet through the physics world.
 * Setting changes only update a field and mark the body dirty, so the world applies them at its
 * next sync, while velocities go straight into the Bullet body, which exists from construction.
 * Poses are read from Bullet while the body is in it and from the transform otherwise.
 * MovePosition and MoveRotation just record a target for the next step.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

INK_REGISTER(engine::Rigidbody)

void engine::Rigidbody::Reflect(FieldList<Rigidbody>& f) {
    f.Add("_mass", &Rigidbody::_mass)
        .Add("_drag", &Rigidbody::_drag)
        .Add("_angularDrag", &Rigidbody::_angularDrag)
        .Add("_useGravity", &Rigidbody::_useGravity)
        .Add("_isKinematic", &Rigidbody::_isKinematic)
        .Add("_freezeRotation", &Rigidbody::_freezeRotation);
}

namespace engine {

Rigidbody::Rigidbody() {
    // No motion state is passed, so poses are read directly from the Bullet body's world
    // transform.
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, PhysicsWorld::EmptyShape(),
                                                  btVector3(1, 1, 1));
    _body = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
    if (_physics) _physics->RemoveBody(*this);
}

// Outside the simulation there is nobody to tell: the field already holds the new value.
void Rigidbody::SettingsChanged() {
    if (_physics) _physics->MarkDirty(*this);
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // An unchanged value must not mark the body dirty, which would have it rebuilt for nothing.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    SettingsChanged();
}

glm::vec3 Rigidbody::Velocity() const {
    return bullet::ToGlm(_body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _body->setLinearVelocity(bullet::ToBt(velocity));
    // A sleeping body is not integrated by Bullet, so without waking it the new velocity would
    // have no effect.
    _body->activate();
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return bullet::ToGlm(_body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    // Bullet's angular factor only filters impulses; a frozen body must not be set turning either.
    _body->setAngularVelocity(_freezeRotation ? btVector3(0, 0, 0) : bullet::ToBt(velocity));
    _body->activate();
}

glm::vec3 Rigidbody::Position() const {
    if (!_inBullet) return GetTransform().Position();
    const btTransform& t = _body->getWorldTransform();
    // Bullet's pose is the object's pose followed by the offset, so the offset is undone, rotation
    // first. With no turn, an offset of (0, 1, 0) and a Bullet origin of (0, 5, 0), the object is
    // at (0, 4, 0).
    const glm::quat rotation = bullet::ToGlm(t.getRotation()) * glm::inverse(_offsetRotation);
    return bullet::ToGlm(t.getOrigin()) - rotation * _offsetPosition;
}

glm::quat Rigidbody::Rotation() const {
    if (!_inBullet) return GetTransform().Rotation();
    return glm::normalize(bullet::ToGlm(_body->getWorldTransform().getRotation()) *
                          glm::inverse(_offsetRotation));
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    _movePosition = position;
    _hasMovePosition = true;
    // Bullet derives the velocity of a kinematic body moved this way, so it must simulate it.
    if (_dormant) SettingsChanged();
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    _moveRotation = glm::normalize(rotation);
    _hasMoveRotation = true;
    if (_dormant) SettingsChanged();
}

void Rigidbody::OnActivated() {
    World::Current().GetSystem<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDeactivated() {
    if (_physics) _physics->RemoveBody(*this);
}

// Velocities live in the Bullet body and are not among the reflected fields, so they are carried
// over here.
void Rigidbody::OnCopied(const Component& source) {
    const auto& original = static_cast<const Rigidbody&>(source);
    _body->setLinearVelocity(original._body->getLinearVelocity());
    _body->setAngularVelocity(original._body->getAngularVelocity());
}

}  // namespace engine
