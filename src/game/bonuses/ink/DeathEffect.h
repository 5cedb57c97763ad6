#pragma once

#include "platform/core/Ref.h"

namespace Bonuses::Ink {
class InkBody;
class VisualEffect;
}  // namespace Bonuses::Ink

namespace Bonuses::Ink::Effects::DeathEffect {

/// The flash where a bonus was taken, in one flow.
class DeathEffect {
public:
    DeathEffect(VisualEffect& effect, InkBody& body) : _effect(&effect), _body(&body) {}
    virtual ~DeathEffect() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    engine::Ref<VisualEffect> _effect;
    engine::Ref<InkBody> _body;
};

}  // namespace Bonuses::Ink::Effects::DeathEffect
