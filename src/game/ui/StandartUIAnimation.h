#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

/// The fades every window uses. Both start from the group's current alpha, so a fade that replaces
/// an interrupted one carries on from wherever that one stopped.
///
/// The first pass writes the starting alpha unchanged and waits a frame, so a change always begins
/// one frame after the start; a group already at the end value finishes in that first pass, without
/// waiting. Steps use the frame delta of the main clock: pausing the game does not stop a fade.
class StandartUIAnimation {
public:
    StandartUIAnimation() = delete;

    /// Raises the alpha by `speedFade` per second to exactly 1, then calls `done` (if any). A group
    /// destroyed meanwhile ends the routine at once, `done` included.
    static engine::Routine Appear(engine::Ref<engine::CanvasGroup> canvasGroup, float speedFade,
                                  std::function<void()> done);
    /// Lowers the alpha by `speedFade` per second to exactly 0, then calls `done` (if any). A group
    /// destroyed meanwhile ends the routine at once, `done` included.
    static engine::Routine Fade(engine::Ref<engine::CanvasGroup> canvasGroup, float speedFade,
                                std::function<void()> done);
};
