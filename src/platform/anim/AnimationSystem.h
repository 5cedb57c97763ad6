#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/WorldSystem.h"

namespace engine {

class Animator;

/// The world's animation service: advances every active animator once per frame, in the order they
/// became active, after all per-frame work and before drawing. Animators join on activation and
/// leave on deactivation (World::GetSystem<AnimationSystem>()).
class AnimationSystem final : public WorldSystem {
public:
    int Order() const override { return 100; }  // poses are set before trails and drawing read them
    void Add(Animator& animator);
    /// Safe while animators advance (an event handler may switch one off).
    void Remove(Animator& animator);
    /// Active animators.
    std::size_t Count() const;

    void LateFrame(float deltaTime) override;

private:
    std::vector<Animator*> _animators;  // nullptr: removed during an advance, dropped after it
    bool _advancing = false;
};

}  // namespace engine
