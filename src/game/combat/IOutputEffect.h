#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Event.h"

namespace VisualEffect {

/// A component that asks for an effect to be shown at a world position. It raises OutputtingEffect;
/// an EffectGroup on the same scene object answers with one of its templates.
class IOutputEffect {
public:
    using Event = engine::Event<void(const glm::vec3&)>;

    Event OutputtingEffect;

    virtual ~IOutputEffect() = default;
};

}  // namespace VisualEffect
