#pragma once

#include "game/combat/IOutputEffect.h"
#include "game/foundation/IOutputTheVibrate.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace NPC::Effect {

/// Turns every change of an enemy's health down to and including 0 into an effect at its body and a
/// vibration request; blows on a body already below 0 show nothing. An EffectGroup and a Vibration
/// on the same object answer them.
class NPCDeathEffect : public engine::Component,
                       public VisualEffect::IOutputEffect,
                       public IOutputTheVibrate {
    INK_OBJECT(NPCDeathEffect, engine::Component)

public:
    static void Reflect(engine::FieldList<NPCDeathEffect>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnChangeValueHealth(float health);
    ::HealthContainer* Health() const;

    engine::Ref<NPCPrefab> _npc;
};

}  // namespace NPC::Effect
