#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/WorldSystem.h"
#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/ScriptedInput.h"

namespace engine {

/// A world's input for the current frame: the pointer events and key state that the window backend
/// and a playing script reported. Game code reaches it through the static Input facade.
///
/// Reports arrive at any time and wait; at the start of each frame (the input step) the waiting
/// ones become this frame's (window events are told to the components at once), followed by the
/// script's events for this frame (those given as world
/// positions are projected through the main camera as they play). The user interface's
/// EventSystem runs after this in the same step, so it always sees the frame's complete list.
class InputSystem final : public WorldSystem {
public:
    int Order() const override { return -100; }  // platform events become this frame's input first
    void PushPointer(const PointerEvent& event) { _pendingPointers.push_back(event); }
    void PushKey(const KeyEvent& event) { _pendingKeys.push_back(event); }
    void PushWindow(const WindowEvent& event) { _pendingWindow.push_back(event); }

    /// This frame's pointer events, in the order they happened; valid until the next input step.
    std::span<const PointerEvent> PointerEvents() const { return _pointers; }
    /// The key went down during this frame.
    bool KeyDown(Key key) const { return _down[Index(key)]; }
    /// The key went up during this frame.
    bool KeyUp(Key key) const { return _up[Index(key)]; }
    /// The key is held at the end of this frame's reports.
    bool KeyHeld(Key key) const { return _held[Index(key)]; }

    /// Replaces any playing script; its frame 0 is the next frame stepped.
    void Play(ScriptedInput script);
    /// True once every event of the playing script has been delivered (or none was played).
    bool ScriptFinished() const { return _next >= _script.Entries().size(); }

    /// From the next frame on, keeps every event this world's frames are given (from the window, the
    /// bot or a script, pointers at the screen positions they played at) as a script whose frame 0
    /// is that next frame: played back at the same frames, it gives the same input. With
    /// `placeInWorld`, each pointer event it places is kept as that world point instead, asked as the
    /// event is given, before the interface handles it, so with the camera of that moment.
    void Record(ScriptedInput::WorldPlacement placeInWorld = {});
    const ScriptedInput& Recorded() const { return _recorded; }

    void Input() override;

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    void ApplyKey(const KeyEvent& event);
    /// Tells every active component, as a real window's focus and minimise reports do.
    static void ApplyWindow(const WindowEvent& event);
    /// Places a scripted pointer event over `world` as the main camera sees it now; false (with a
    /// warning) when no camera shows that point.
    bool Project(const glm::vec3& world, PointerEvent& event) const;

    std::vector<PointerEvent> _pendingPointers;
    std::vector<KeyEvent> _pendingKeys;
    std::vector<WindowEvent> _pendingWindow;
    std::vector<PointerEvent> _pointers;
    std::array<bool, kKeyCount> _down{};
    std::array<bool, kKeyCount> _up{};
    std::array<bool, kKeyCount> _held{};

    ScriptedInput _script;
    size_t _next = 0;
    long long _scriptFrame = 0;

    bool _recording = false;
    int _recordFrame = 0;
    ScriptedInput _recorded;
    ScriptedInput::WorldPlacement _placeInWorld;
};

}  // namespace engine
