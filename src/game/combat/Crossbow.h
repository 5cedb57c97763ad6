#pragma once

#include "game/combat/Arrow.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

/// A shooting enemy's weapon: each shot is a new copy of the arrow template at the muzzle, at the
/// top of the scene, in the template's own flow, except that the shots of an enemy's preview copy
/// fly in the preview world.
class Crossbow : public engine::Component {
    INK_OBJECT(Crossbow, engine::Component)

public:
    static void Reflect(engine::FieldList<Crossbow>& f);

    /// Spawns one arrow at the muzzle's position and rotation; returns it, or nullptr when the
    /// template or the muzzle is missing.
    Arrow* Shot();

private:
    engine::Ref<Arrow> _arrowPrefab;
    engine::Ref<engine::Transform> _pointShot;
};
