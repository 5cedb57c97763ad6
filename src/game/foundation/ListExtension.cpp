/*
 * Sums the segments between neighbouring points; starting at index 1 leaves shorter lists at 0.
 */
#include "game/foundation/ListExtension.h"

#include "game/foundation/VectorExtension.h"

float ListExtension::Distance(const std::vector<glm::vec3>& points) {
    float sum = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        sum += VectorExtension::Distance(points[i - 1], points[i]);
    return sum;
}
