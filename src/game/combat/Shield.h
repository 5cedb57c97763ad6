#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

/// A shield bearer's shield: a trigger while it is carried, a falling physical object once dropped.
class Shield : public engine::Component {
    INK_OBJECT(Shield, engine::Component)

public:
    static void Reflect(engine::FieldList<Shield>& f);

    /// The shield turns solid and gets a rigid body of its own, so it falls and collides.
    void Drop();

private:
    engine::Ref<engine::Collider> _collider;
};
