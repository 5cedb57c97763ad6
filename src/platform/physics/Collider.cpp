/*
 * Ties a collider's registration with the physics world to its component's life and flags it when
 * a setting changes. Setters only mark it dirty; Bounds flushes the world first so that it reads a
 * current shape. The `_physics` pointer, null while the collider is inactive, guards the calls
 * into the world.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

INK_REGISTER(engine::Collider)

void engine::Collider::Reflect(FieldList<Collider>& f) {
    f.Add("_isTrigger", &Collider::_isTrigger);
}

namespace engine {

namespace {
uint32_t NextColliderId() {
    // Counting up before returning makes 1 the first id, distinct from the field's initial 0.
    static uint32_t next = 0;
    return ++next;
}
}  // namespace

Collider::Collider() : _id(NextColliderId()) {}

void Collider::OnCopied(const Component& source) {
    _id = NextColliderId();
    // The copy has its source's settings; the physics world makes a shape of its own for it if its
    // scale turns out different when it is placed.
    const auto& other = static_cast<const Collider&>(source);
    // A stale shape would carry old settings into the copy. The scale goes along with the shape
    // because it tells what size the shape was made for.
    if (other._shape && !other._shapeStale && ShapeStandsAlone()) {
        _shape = other._shape;
        _shapeScale = other._shapeScale;
        _shapeStale = false;
    }
}

Collider::~Collider() {
    if (_physics) _physics->RemoveCollider(*this);
    // Ignored pairs are tracked apart from activation, so this is needed even when `_physics` is
    // already null.
    if (_ignoring) _ignoring->ForgetIgnores(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_physics) _physics->MarkDirty(*this);
}

void Collider::ShapeChanged() {
    _shapeStale = true;
    if (_physics) _physics->MarkDirty(*this);
}

void Collider::OnActivated() {
    World::Current().GetSystem<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDeactivated() {
    if (_physics) _physics->RemoveCollider(*this);
}

engine::Bounds Collider::Bounds() const {
    const Transform& t = GetTransform();
    if (!_physics) return engine::Bounds{t.Position(), t.Position()};
    _physics->Flush();
    if (!_shape) return engine::Bounds{t.Position(), t.Position()};
    btVector3 min, max;
    // Only position and rotation are passed, since the shape was already made at the object's
    // scale; the centre offset still needs scaling, which TransformPoint does.
    _shape->getAabb(bullet::ToBt(t.TransformPoint(ShapeCenter()), t.Rotation()), min, max);
    return engine::Bounds{bullet::ToGlm(min), bullet::ToGlm(max)};
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
        // A disabled body doesn't end the search: an active one further up can still claim the
        // collider.
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

}  // namespace engine
