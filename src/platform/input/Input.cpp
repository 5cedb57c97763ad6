/*
 * Forwards each static call to the input system of the world that is current at that moment.
 * Pending reports, key state, scripts and recordings therefore belong to that world, and none of
 * them carries over when another becomes current.
 */
#include "platform/input/Input.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {
// GetSystem makes the system on first use, so even a query such as KeyDown can plug it into the
// frame.
InputSystem& Current() {
    return World::Current().GetSystem<InputSystem>();
}
}  // namespace

void Input::PushPointer(const PointerEvent& event) {
    Current().PushPointer(event);
}

void Input::PushKey(Key key, bool down) {
    Current().PushKey(KeyEvent{key, down});
}

void Input::PushWindow(WindowEvent::Kind kind) {
    Current().PushWindow(WindowEvent{kind});
}

std::span<const PointerEvent> Input::PointerEvents() {
    return Current().PointerEvents();
}

bool Input::KeyDown(Key key) {
    return Current().KeyDown(key);
}

bool Input::KeyUp(Key key) {
    return Current().KeyUp(key);
}

bool Input::KeyHeld(Key key) {
    return Current().KeyHeld(key);
}

void Input::Play(ScriptedInput script) {
    Current().Play(std::move(script));
}

bool Input::ScriptFinished() {
    return Current().ScriptFinished();
}

void Input::Record(ScriptedInput::WorldPlacement placeInWorld) {
    Current().Record(std::move(placeInWorld));
}

const ScriptedInput& Input::Recorded() {
    return Current().Recorded();
}

}  // namespace engine
