#pragma once

#include <span>

#include "platform/core/Bounds.h"
#include "platform/core/Plane.h"

namespace engine {

/// Tests of boxes against sets of planes (a camera's view volume).
class GeometryUtility {
public:
    /// True unless the box lies wholly on the negative side of one of the planes. With the inward
    /// facing planes of a view volume this is "at least partly inside"; a box that is outside only
    /// near an edge or corner of the volume can still pass, which is the usual price for a test that
    /// costs one dot product per plane.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace engine
