#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Routine.h"

namespace engine {
class Transform;
}

class TransformExtension {
public:
    TransformExtension() = delete;

    /// Routine (start it with StartRoutine) that takes the local scale of `transform` from where it
    /// is to `scale` along `curve` (clamped to [0, 1]), progress advancing by game time × `speed`.
    /// Once progress reaches 1 it calls `done` without applying a last scale, so the final look is
    /// the one before the end (a callback that destroys the object is expected to follow). It ends
    /// quietly if the transform is destroyed first.
    static engine::Routine Scaling(engine::Transform& transform, const glm::vec3& scale,
                                   const engine::AnimationCurve& curve, float speed,
                                   std::function<void()> done);
};
