#pragma once

#include <span>

#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/ScriptedInput.h"

namespace engine {

/// The current world's input, the way game code, backends and tests reach it (see InputSystem).
class Input {
public:
    /// Backends report here, between frames; the reports belong to the next frame.
    static void PushPointer(const PointerEvent& event);
    static void PushKey(Key key, bool down);
    static void PushWindow(WindowEvent::Kind kind);

    /// This frame's pointer events; valid until the next frame's input step.
    static std::span<const PointerEvent> PointerEvents();
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    static bool KeyHeld(Key key);

    /// Plays a script from the next frame on (replays, tests).
    static void Play(ScriptedInput script);
    static bool ScriptFinished();
    /// Keeps every event from the next frame on as a script (see InputSystem::Record).
    static void Record(ScriptedInput::WorldPlacement placeInWorld = {});
    static const ScriptedInput& Recorded();
};

}  // namespace engine
