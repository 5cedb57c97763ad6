#pragma once

#include "game/foundation/Transition.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::Character::Transition::PathDraw {

/// What the drawing transition does in one flow; it reports the wish to fire through
/// ChangeValueTransition.
class PathDrawTransition {
public:
    explicit PathDrawTransition(::StateMachines::Transition& transition) : _transition(&transition) {}
    virtual ~PathDrawTransition() = default;
    PathDrawTransition(const PathDrawTransition&) = delete;
    PathDrawTransition& operator=(const PathDrawTransition&) = delete;

    /// The new Need of the owning transition.
    engine::Event<void(bool)> ChangeValueTransition;

    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    engine::Ref<::StateMachines::Transition> _transition;
};

}  // namespace StateMachines::Humanoids::Character::Transition::PathDraw
