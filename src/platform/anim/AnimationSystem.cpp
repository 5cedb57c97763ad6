/*
 * Holds pointers to the animators that have joined and advances them in joining order. While
 * LateFrame runs, Remove only blanks a slot, and the blanks are dropped once the loop is over.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    _animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    const auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    // Erasing during the loop would shift later animators down, so one would be skipped and the
    // fixed count would overrun.
    if (_advancing)
        *it = nullptr;
    else
        _animators.erase(it);
}

// Slots blanked during an advance are not counted.
std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::LateFrame(float deltaTime) {
    _advancing = true;
    // Animators that event handlers activate join at the end and first advance next frame.
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = _animators[i]) animator->Advance(deltaTime);
    _advancing = false;
    std::erase(_animators, nullptr);
}

}  // namespace engine
