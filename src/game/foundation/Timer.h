#pragma once

#include <functional>

#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/Routine.h"

namespace Additions {

/// Waiting routines; the caller starts them with StartRoutine on the component they belong to.
class Timer {
public:
    Timer() = delete;

    /// Waits `time` seconds of game time (the engine clock), then calls `done` if given.
    static engine::Routine Start(float time, std::function<void()> done);

    /// Counts `time` down once per frame by the frame's game time times the current time scale of
    /// `flow` (1 for Main), read afresh every frame so slowing or stopping the flow holds the wait,
    /// then calls `done` if given. A `time` of 0 or less calls `done` inside the starting call.
    static engine::Routine Start(float time, PhysicalEnvironment::PhysicalFlow flow,
                                 std::function<void()> done);
};

}  // namespace Additions
