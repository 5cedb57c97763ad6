#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/combat/Effect.h"
#include "game/combat/IOutputEffect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace VisualEffect {

/// Answers the effect requests of the IOutputEffect component on its own scene object with a copy of
/// one of its templates, chosen at random, placed at the asked position at the scene's top level.
class EffectGroup : public engine::Component {
    INK_OBJECT(EffectGroup, engine::Component)

public:
    static void Reflect(engine::FieldList<EffectGroup>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SpawnRandowEffect(const glm::vec3& position);
    /// The copy lives on its own: nothing keeps track of it, its template decides when it goes.
    static void SpawnEffect(const Effect& effect, const glm::vec3& position);

    std::vector<engine::Ref<Effect>> _effects;
    engine::Ref<IOutputEffect> _effect;
};

}  // namespace VisualEffect
