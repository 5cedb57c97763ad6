/*
 * Makes a factory at creation and uses it to copy the effect template on request. A template left
 * unset gives null instead of a copy, so callers must test the result.
 */
#include "game/bonuses/ink/VisualEffect.h"

namespace Bonuses::Ink {

void VisualEffect::OnCreated() {
    _factory = GameFactory();
}

::VisualEffect::Effect* VisualEffect::SpawnEffect(engine::Transform* parent) {
    const ::VisualEffect::Effect* effect = _effectPrefab.Get();
    if (!effect) return nullptr;
    return parent ? _factory.Instantiate(*effect, *parent) : _factory.Instantiate(*effect);
}

}  // namespace Bonuses::Ink

INK_REGISTER(Bonuses::Ink::VisualEffect)

void Bonuses::Ink::VisualEffect::Reflect(engine::FieldList<VisualEffect>& f) {
    f.Add("_effectPrefab", &VisualEffect::_effectPrefab);
}
