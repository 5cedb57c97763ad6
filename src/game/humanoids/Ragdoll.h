#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

/// The bones of a humanoid as physics bodies: kinematic triggers that follow the animation while the
/// humanoid lives, bodies that fall under gravity once the hero dies.
class Ragdoll : public engine::Component {
    INK_OBJECT(Ragdoll, engine::Component)

public:
    static void Reflect(engine::FieldList<Ragdoll>& f);

    /// The root bone's body.
    engine::Rigidbody* Pelvis() const { return _pelvis.Get(); }

    /// Hands the bones to the simulation: every body dynamic, then every collider solid.
    void MakePhysical();
    /// Hands the bones back to the animation: every body kinematic, then every collider a trigger.
    void MakeKinematic();
    /// Makes the physics ignore every contact between `collider` and the bones.
    void IgnorCollider(engine::Collider& collider);

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Rigidbody> _pelvis;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};
