#pragma once

#include "game/combat/IOutputEffect.h"
#include "game/foundation/IOutputTheVibrate.h"
#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Turns every blow the hero takes into an effect at its body and a vibration request, whatever
/// health it has left; an EffectGroup and a Vibration on the same object answer them.
class CharacterGettingDamagedEffect : public engine::Component,
                                      public VisualEffect::IOutputEffect,
                                      public IOutputTheVibrate {
    INK_OBJECT(CharacterGettingDamagedEffect, engine::Component)

public:
    static void Reflect(engine::FieldList<CharacterGettingDamagedEffect>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnAppDamage();

    engine::Ref<CharacterPrefab> _character;
};
