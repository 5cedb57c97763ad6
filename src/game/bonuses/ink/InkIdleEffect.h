/*
 * Joins the inherited effect template to the flow-specific glow that OnCreated makes and the
 * activation hooks drive.
 */
#pragma once

#include <memory>

#include "game/bonuses/ink/IdleEffect.h"
#include "game/bonuses/ink/InkPrefab.h"
#include "game/bonuses/ink/VisualEffect.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Bonuses::Ink::Effects::IdleEffect {

/// The glow of a waiting bonus, at the marker `_folder`.
class InkIdleEffect : public VisualEffect {
    INK_OBJECT(InkIdleEffect, VisualEffect)

public:
    static void Reflect(engine::FieldList<InkIdleEffect>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<InkPrefab> _ink;
    // May be unset: the glow is then still spawned, but not moved to a marker.
    engine::Ref<engine::Transform> _folder;
    std::unique_ptr<IdleEffect> _effect;
};

}  // namespace Bonuses::Ink::Effects::IdleEffect
