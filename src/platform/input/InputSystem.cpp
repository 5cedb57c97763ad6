/*
 * Turns waiting reports and due script entries into one frame's pointer list and key edges. Input
 * clears the previous frame's results, takes in the backend's pointers, keys and window events,
 * then the script's entries, and last records the finished pointer list. Keys and window events
 * are recorded earlier, as they are applied.
 */
#include "platform/input/InputSystem.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"

namespace engine {

void InputSystem::Play(ScriptedInput script) {
    _script = std::move(script);
    _next = 0;
    _scriptFrame = 0;
}

// Calling this again drops what was recorded so far and starts over at frame 0.
void InputSystem::Record(ScriptedInput::WorldPlacement placeInWorld) {
    _recording = true;
    _recordFrame = 0;
    _recorded = ScriptedInput();
    _placeInWorld = std::move(placeInWorld);
}

void InputSystem::Input() {
    _down.fill(false);
    _up.fill(false);
    // Swapping keeps both buffers' capacity, so a steady stream of events allocates nothing.
    _pointers.clear();
    std::swap(_pointers, _pendingPointers);
    for (const KeyEvent& key : _pendingKeys) ApplyKey(key);
    _pendingKeys.clear();
    // Window reports may make components report more of them; those wait for the next frame.
    std::vector<WindowEvent> window;
    std::swap(window, _pendingWindow);
    for (const WindowEvent& event : window) {
        if (_recording) _recorded.Add(_recordFrame, event);
        ApplyWindow(event);
    }

    const auto& entries = _script.Entries();
    // Entries must be in ascending frame order, as the loop stops at the first later one. With
    // entries at frames 0, 2 and 2, frame 0 plays one, frame 1 none and frame 2 both.
    for (; _next < entries.size() && entries[_next].frame <= _scriptFrame; ++_next) {
        const ScriptedInput::Entry& entry = entries[_next];
        if (const auto* pointer = std::get_if<PointerEvent>(&entry.event)) {
            PointerEvent event = *pointer;
            if (!entry.world || Project(*entry.world, event)) _pointers.push_back(event);
        } else if (const auto* key = std::get_if<KeyEvent>(&entry.event)) {
            ApplyKey(*key);
        } else {
            if (_recording) _recorded.Add(_recordFrame, std::get<WindowEvent>(entry.event));
            ApplyWindow(std::get<WindowEvent>(entry.event));
        }
    }
    ++_scriptFrame;
    if (_recording) {
        for (const PointerEvent& event : _pointers)
            _recorded.Add({_recordFrame, event, _placeInWorld ? _placeInWorld(event) : std::nullopt});
        // Once the counter reaches MaxFrame it stays there, so later events are all added under
        // that frame.
        if (_recordFrame < ScriptedInput::MaxFrame) ++_recordFrame;
    }
}

bool InputSystem::Project(const glm::vec3& world, PointerEvent& event) const {
    const Camera* camera = Camera::Main();
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(world) : glm::vec3(0.0f);
    // The negated comparison also rejects a NaN depth, which `screen.z <= 0.0f` would let through.
    if (!camera || !(screen.z > 0.0f) || !std::isfinite(screen.x) || !std::isfinite(screen.y)) {
        // A finger can't touch what the screen doesn't show; the event is left out, not guessed at.
        Log::Warning(
            "scripted input at frame " + std::to_string(_scriptFrame) + ": the world point (" +
            std::to_string(world.x) + ", " + std::to_string(world.y) + ", " + std::to_string(world.z) +
            (camera ? ") is not in front of the main camera" : ") has no main camera to be seen through") +
            "; the event is skipped");
        return false;
    }
    event.position = {screen.x, screen.y};
    return true;
}

void InputSystem::ApplyWindow(const WindowEvent& event) {
    World& world = World::Current();
    switch (event.kind) {
    case WindowEvent::FocusLost:
    case WindowEvent::FocusGained:
        // Device changes first, so a component that asks Device::IsFocused while being told gets
        // the new value.
        Device::SetFocused(event.kind == WindowEvent::FocusGained);
        world.SetApplicationFocus(event.kind == WindowEvent::FocusGained);
        break;
    case WindowEvent::Minimised:
    case WindowEvent::Restored:
        world.SetApplicationPaused(event.kind == WindowEvent::Minimised);
        break;
    }
}

void InputSystem::ApplyKey(const KeyEvent& event) {
    if (_recording) _recorded.Add(_recordFrame, event);
    const size_t i = Index(event.key);
    // An edge needs a change of held state, so a repeated down report gives no second KeyDown. A
    // press and release in one frame set both edges and leave the key not held.
    if (event.down && !_held[i]) _down[i] = true;
    if (!event.down && _held[i]) _up[i] = true;
    _held[i] = event.down;
}

}  // namespace engine
