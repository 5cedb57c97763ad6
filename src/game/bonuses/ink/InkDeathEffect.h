/*
 * Ties the spawning ability inherited from VisualEffect to one flow-specific effect, which is
 * built in OnCreated and driven by the activation hooks.
 */
#pragma once

#include <memory>

#include "game/bonuses/ink/DeathEffect.h"
#include "game/bonuses/ink/InkBody.h"
#include "game/bonuses/ink/InkPrefab.h"
#include "game/bonuses/ink/VisualEffect.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Bonuses::Ink::Effects::DeathEffect {

/// The flash where a bonus is taken.
class InkDeathEffect : public VisualEffect {
    INK_OBJECT(InkDeathEffect, VisualEffect)

public:
    static void Reflect(engine::FieldList<InkDeathEffect>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::unique_ptr<DeathEffect> RegisterFollowTarget();

    engine::Ref<InkPrefab> _ink;
    engine::Ref<InkBody> _body;
    engine::Ref<engine::Transform> _folder;
    // Owned here, while it is given a reference to this component. Null when the ink or body is
    // unset or the flow is neither Primary nor Secondary.
    std::unique_ptr<DeathEffect> _deathEffect;
};

}  // namespace Bonuses::Ink::Effects::DeathEffect
