/*
 * Between Enable() and Disable(), answers the body's CharacterTookBonus event by spawning a flash
 * at the spot where the bonus stands.
 */
#include "game/bonuses/ink/DeathEffectInPrimaryFlow.h"

#include "game/bonuses/ink/InkBody.h"
#include "game/bonuses/ink/VisualEffect.h"
#include "platform/core/GameObject.h"

namespace Bonuses::Ink::Effects::DeathEffect {

void DeathEffectInPrimaryFlow::Enable() {
    if (InkBody* body = _body.Get())
        body->CharacterTookBonus.Subscribe(this, &DeathEffectInPrimaryFlow::OnCharacterTookBonus);
}

void DeathEffectInPrimaryFlow::Disable() {
    if (InkBody* body = _body.Get())
        body->CharacterTookBonus.Unsubscribe(this, &DeathEffectInPrimaryFlow::OnCharacterTookBonus);
}

void DeathEffectInPrimaryFlow::OnCharacterTookBonus() {
    VisualEffect* source = _effect.Get();
    InkBody* body = _body.Get();
    // Either object may be gone by the time the event arrives; then there is no flash.
    if (!source || !body) return;
    // Spawned without a parent, the flash takes no place from the bonus, so the position is copied
    // over.
    if (::VisualEffect::Effect* flash = source->SpawnEffect(nullptr))
        flash->GetTransform().SetPosition(body->GetTransform().Position());
}

}  // namespace Bonuses::Ink::Effects::DeathEffect
