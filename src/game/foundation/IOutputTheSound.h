#pragma once

#include "platform/core/Event.h"

/// A component that asks for its sound to be played. It raises OutputtingSound; a SoundsGroup on the
/// same scene object answers with one of its clips, so the source never knows which clip plays.
///
/// The event lives here rather than in each implementer so that the group can subscribe through the
/// interface alone. Implement it once per class: a subclass of an implementer already has it.
class IOutputTheSound {
public:
    using Event = engine::Event<void()>;

    Event OutputtingSound;

    virtual ~IOutputTheSound() = default;
};
