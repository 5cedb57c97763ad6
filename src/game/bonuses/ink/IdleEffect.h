#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Bonuses::Ink {
class VisualEffect;
}

namespace Bonuses::Ink::Effects::IdleEffect {

/// The glow a bonus shows while it waits to be taken, in one flow.
class IdleEffect {
public:
    IdleEffect(VisualEffect& visualEffect, engine::Transform* folder)
        : _visualEffect(&visualEffect), _folder(folder) {}
    virtual ~IdleEffect() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    engine::Ref<VisualEffect> _visualEffect;
    engine::Ref<engine::Transform> _folder;
};

}  // namespace Bonuses::Ink::Effects::IdleEffect
