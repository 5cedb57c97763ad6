#include "platform/core/GeometryUtility.h"

#include <cmath>

namespace engine {

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    const glm::vec3 center = bounds.Center();
    const glm::vec3 extents = bounds.Extents();
    for (const Plane& plane : planes) {
        // The box's reach towards the plane's positive side: its corner furthest along the normal.
        const float reach = std::abs(plane.normal.x) * extents.x + std::abs(plane.normal.y) * extents.y +
                            std::abs(plane.normal.z) * extents.z;
        if (plane.GetDistanceToPoint(center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
