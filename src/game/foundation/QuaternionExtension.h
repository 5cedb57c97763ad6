#pragma once

#include <glm/gtc/quaternion.hpp>

class QuaternionExtension {
public:
    QuaternionExtension() = delete;

    /// Normalized linear interpolation from `from` to `to` by `fraction` (clamped to [0, 1]), along the
    /// shorter arc: cheap enough for every physics step, and exact at both ends.
    static glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float fraction);
};
