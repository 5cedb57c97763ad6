/*
 * Spawns a randomly chosen effect whenever the effect source on the same object asks for one. The
 * source is found at creation, and listening follows activation.
 */
#include "game/combat/EffectGroup.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/scene/Cloner.h"

namespace VisualEffect {

void EffectGroup::OnCreated() {
    // Must be set before activation; without a source the group subscribes to nothing.
    _effect.Reset(GetComponent<IOutputEffect>());
}

void EffectGroup::OnActivated() {
    if (IOutputEffect* source = _effect.Get())
        source->OutputtingEffect.Subscribe(this, &EffectGroup::SpawnRandowEffect);
}

void EffectGroup::OnDeactivated() {
    if (IOutputEffect* source = _effect.Get())
        source->OutputtingEffect.Unsubscribe(this, &EffectGroup::SpawnRandowEffect);
}

void EffectGroup::SpawnRandowEffect(const glm::vec3& position) {
    if (_effects.empty()) return;
    // The size is an exclusive bound: three templates give index 0, 1 or 2.
    const Effect* effect = _effects[static_cast<std::size_t>(
                                        engine::Random::CosmeticRange(0, static_cast<int>(_effects.size())))]
                               .Get();
    // An empty slot still takes part in the draw, and drawing it shows nothing.
    if (effect) SpawnEffect(*effect, position);
}

void EffectGroup::SpawnEffect(const Effect& effect, const glm::vec3& position) {
    // The quaternion is the identity, so the copy starts unrotated.
    engine::Instantiate(effect, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
}

}  // namespace VisualEffect

INK_REGISTER(VisualEffect::EffectGroup)

void VisualEffect::EffectGroup::Reflect(engine::FieldList<EffectGroup>& f) {
    f.Add("_effects", &EffectGroup::_effects);
}
