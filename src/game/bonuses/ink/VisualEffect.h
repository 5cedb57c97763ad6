#pragma once

#include "game/combat/Effect.h"
#include "game/foundation/GameFactory.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Bonuses::Ink {

/// Spawns copies of one effect template; the base of the ink bonus's effects.
class VisualEffect : public engine::Component {
    INK_OBJECT(VisualEffect, engine::Component)

public:
    static void Reflect(engine::FieldList<VisualEffect>& f);

    /// A new copy of the template under `parent`, or at the scene's top level for none.
    ::VisualEffect::Effect* SpawnEffect(engine::Transform* parent);

protected:
    /// Makes the factory; subclasses that extend it call this first.
    void OnCreated() override;

private:
    engine::Ref<::VisualEffect::Effect> _effectPrefab;
    GameFactory _factory;
};

}  // namespace Bonuses::Ink
