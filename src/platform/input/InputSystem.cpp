#include "platform/input/InputSystem.h"

#include <utility>

namespace engine {

void InputSystem::Play(ScriptedInput script) {
    _script = std::move(script);
    _next = 0;
    _scriptFrame = 0;
}

void InputSystem::Input() {
    _down.fill(false);
    _up.fill(false);
    // Swapping keeps both buffers' capacity, so a steady stream of events allocates nothing.
    _pointers.clear();
    std::swap(_pointers, _pendingPointers);
    for (const KeyEvent& key : _pendingKeys) ApplyKey(key);
    _pendingKeys.clear();

    const auto& entries = _script.Entries();
    for (; _next < entries.size() && entries[_next].frame <= _scriptFrame; ++_next) {
        if (const auto* pointer = std::get_if<PointerEvent>(&entries[_next].event))
            _pointers.push_back(*pointer);
        else
            ApplyKey(std::get<KeyEvent>(entries[_next].event));
    }
    ++_scriptFrame;
}

void InputSystem::ApplyKey(const KeyEvent& event) {
    const size_t i = Index(event.key);
    if (event.down && !_held[i]) _down[i] = true;
    if (!event.down && _held[i]) _up[i] = true;
    _held[i] = event.down;
}

}  // namespace engine
