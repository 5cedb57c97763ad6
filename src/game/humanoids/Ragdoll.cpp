#include "game/humanoids/Ragdoll.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

void Ragdoll::OnCreated() {
    // The collider beside the ragdoll is the humanoid's own capsule, which encloses the bones: were
    // they to meet it, a falling ragdoll would be shot out of it.
    if (engine::Collider* own = GetComponent<engine::Collider>()) IgnorCollider(*own);
    MakeKinematic();
}

void Ragdoll::MakePhysical() {
    for (const engine::Ref<engine::Rigidbody>& body : _rigidbodies)
        if (engine::Rigidbody* b = body.Get()) b->SetIsKinematic(false);
    for (const engine::Ref<engine::Collider>& collider : _colliders)
        if (engine::Collider* c = collider.Get()) c->SetIsTrigger(false);
}

void Ragdoll::MakeKinematic() {
    for (const engine::Ref<engine::Rigidbody>& body : _rigidbodies)
        if (engine::Rigidbody* b = body.Get()) b->SetIsKinematic(true);
    for (const engine::Ref<engine::Collider>& collider : _colliders)
        if (engine::Collider* c = collider.Get()) c->SetIsTrigger(true);
}

void Ragdoll::IgnorCollider(engine::Collider& collider) {
    for (const engine::Ref<engine::Collider>& bone : _colliders)
        if (engine::Collider* c = bone.Get()) engine::Physics::IgnoreCollision(collider, *c);
}

INK_REGISTER(Ragdoll)

void Ragdoll::Reflect(engine::FieldList<Ragdoll>& f) {
    f.Add("_pelvis", &Ragdoll::_pelvis)
        .Add("_rigidbodies", &Ragdoll::_rigidbodies)
        .Add("_colliders", &Ragdoll::_colliders);
}
