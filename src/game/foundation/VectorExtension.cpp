#include "game/foundation/VectorExtension.h"

#include <cmath>

// The root of the summed squares: an offset of (3, 0, 4) gives 5.
float VectorExtension::Distance(const glm::vec3& pointOne, const glm::vec3& pointTwo) {
    const glm::vec3 d = pointTwo - pointOne;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
