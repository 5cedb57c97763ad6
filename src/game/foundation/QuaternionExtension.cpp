#include "game/foundation/QuaternionExtension.h"

#include <algorithm>

glm::quat QuaternionExtension::Nlerp(const glm::quat& from, const glm::quat& to, float fraction) {
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    // q and -q are the same rotation; blending towards the one nearer `from` takes the short way.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - f) + target * f);
}
