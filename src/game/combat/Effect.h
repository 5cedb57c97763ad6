#pragma once

#include "platform/core/Component.h"

namespace VisualEffect {

/// Marks the root of an effect template. What the effect shows and how long it lives is up to the
/// template: its particle systems, and usually an AutomaticDestroy that removes it when it is over.
class Effect : public engine::Component {
    INK_OBJECT(Effect, engine::Component)
};

}  // namespace VisualEffect
