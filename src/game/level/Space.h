#pragma once

#include "game/level/INotPlaceDrawing.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace Environment::Level {

/// A gap in the level that moving obstacles fall through: a box or ball bounces off it once, at its
/// first contact, and then passes through, while the humanoids keep standing on it. No path may be
/// drawn over it.
///
/// The ignored pairs pile up for the life of the level.
class Space : public engine::Component, public Environment::Level::INotPlaceDrawing {
    INK_OBJECT(Space, engine::Component)

public:
    static void Reflect(engine::FieldList<Space>& f);

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // The zone's own collider, the one moving obstacles stop colliding with.
    engine::Ref<engine::Collider> _collider;
};

}  // namespace Environment::Level
